/*
 * Loads skeletons from JSON held in strings and checks what is read, what is refused and how the
 * refusal is worded. Good input is inspected through the skeleton's lists of names and pictures.
 * Bad input goes through a helper that turns the loader's error into text, which the tests search
 * for the expected reason. The last test damages a sound file letter by letter and plays whatever
 * still loads.
 */
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "runtime/skeleton/skeleton_files.hpp"
#include "runtime/skeleton/skeleton_player.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

std::vector<std::string> listed(std::span<const std::string> names) {
  return {names.begin(), names.end()};
}

std::string complaint_about(const std::string& json, const std::map<std::string, std::string>& files = {}) {
  // Catches the loader's own error type alone, so any other exception escapes and fails the test.
  // Input that loads gives "none".
  try {
    load_toy(json, files);
  } catch (const SkeletonError& error) {
    return error.what();
  }
  return "none";
}

TEST(Skeleton, IncludedFilesComeFirstOnceAndKeepTheirPictureFolder) {
  const auto skeleton = load_toy(
      R"({"include": ["../pet/rig.part.json", "more.part.json"], "pictures": "toys/", "box": [-5, -6, 10, 20],
          "slots": [{"name": "ball", "show": "ball"}, {"name": "cape", "behind": "body", "show": "ui/cape.png"},
                    {"name": "bib", "before": "body"}, {"name": "pin", "before": "body"}],
          "animations": {"roll": {"frames": 5}, "drop": {"frames": 5}}})",
      {{"pet/rig.part.json",
        R"({"pictures": "pet/", "slots": [{"name": "body", "show": "fur"}, {"name": "eye"}],
                                 "animations": {"blink": {"frames": 9, "eye.show": "shut"}}})"},
       {"toys/more.part.json", R"({"include": ["../pet/rig.part.json"]})"}});

  // "behind" puts a slot just below the named one, "before" above it, and the bib and pin keep
  // their written order. The rig is included twice, directly and through the other part, but its
  // slots come once.
  EXPECT_THAT(listed(skeleton->slot_names()), ElementsAre("cape", "body", "bib", "pin", "eye", "ball"));
  EXPECT_THAT(listed(skeleton->animation_names()), ElementsAre("blink", "roll", "drop"));
  // A bare name gets its own file's picture folder and the ending .png; a name that is already a
  // path stays as written.
  EXPECT_THAT(listed(skeleton->pictures()),
              UnorderedElementsAre("pet/fur.png", "pet/shut.png", "toys/ball.png", "ui/cape.png"));
  EXPECT_EQ(skeleton->find_slot("body"), 1);
  // The file gives a corner and a size, the Rect its edges: -5 + 10 = 5 and -6 + 20 = 14.
  EXPECT_EQ(skeleton->box(), (Rect{-5, -6, 5, 14}));
  // The included "blink" is listed first, but the start is the first animation of the including
  // file.
  EXPECT_EQ(SkeletonPlayer(skeleton).animation(), "roll");
}

TEST(Skeleton, ABadTrackIsNamedWithItsFileAndAnimation) {
  // Each case is a track, its text and the reason expected. "body,body.x" names one slot twice, so
  // the track collides with itself, and a lone key on frame 0 leaves "repeat" no length to loop
  // over.
  const std::vector<std::array<const char*, 3>> cases{
      {"tail.turn", "5", "unknown bone or slot \"tail\""},
      {"body.spin", "5", "unknown channel \"spin\""},
      {"body.turn", "4: 5 wobbly", "unknown ease \"wobbly\""},
      {"body.turn", "4: 5; 4: 6", "keys out of order"},
      {"body.turn", "11: 5", "frame 11 lies beyond"},
      {"body.turn", "4: nan", "\"nan\" is not a number"},
      {"body.turn", "0: 5; repeat", "\"repeat\" needs a key"},
      {"body.turn", "wave 5 0", "a wave's period"},
      {"body.move", "4: 5", "\"move\" takes 2"},
      {"body.color", "#12345G", "\"#12345G\" is not a colour"},
      {"body,body.x", "1", "another track keys the same channel"},
      {"root.show", "hat", "\"root\" is not a slot"},
      {"events", "5: b; 2: a", "events out of order"},
  };
  for (const auto& [track, text, reason] : cases) {
    EXPECT_THAT(
        complaint_about(toy_with(fmt::format(R"("hop": {{"frames": 10, "{}": "{}"}})", track, text))),
        HasSubstr(fmt::format(R"(file "toys/toy.json": animation "hop": track "{}": {})", track, reason)));
  }
}

TEST(Skeleton, ABadStructureIsRefused) {
  // Each round puts a new animation in front that follows the previous one, giving a chain of 200
  // without any cycle.
  std::string long_chain = R"("a0": {"frames": 1})";
  for (int i = 1; i < 200; ++i) {
    long_chain = fmt::format(R"("a{}": {{"frames": 1, "after": "a{}"}}, {})", i, i - 1, long_chain);
  }
  // The 100,000 brackets have to be refused before nested parsing can use up the stack. 1e300 is
  // valid JSON but too large to be accepted. Two slots placed by each other are a cycle even where
  // their wishes agree, and "with" and "after" links count together when cycles are sought.
  const std::vector<std::pair<std::string, const char*>> cases{
      {"{", "parse error"},
      {std::string(100'000, '['), "nested too deeply"},
      {R"({"bone": []})", "unknown member \"bone\""},
      {R"({"bones": [{"name": "a", "show": "b"}]})", "bone \"a\": unknown member \"show\""},
      {R"({"bones": [{"name": "a", "at": [1e300, 0]}]})", "is not a number"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "a"}]})", "two bones or slots"},
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "parents form a cycle"},
      {R"({"slots": [{"name": "a", "behind": "b"}, {"name": "b", "before": "a"}]})", "form a cycle"},
      {R"({"include": ["back.part.json"]})", "includes itself"},
      {R"({"include": ["gone.part.json"]})", "file \"toys/gone.part.json\": not found"},
      {R"({"start": "hop"})", "unknown start animation"},
      {toy_with(R"("a": {"frames": 0})"), "\"frames\" must be"},
      {toy_with(R"("a": {"frames": 1, "hat.x": "1", "hat.x": "2"})"), "\"hat.x\" is given twice"},
      {toy_with(R"("a": {"frames": 1, "with": ["b"]})"), "unknown animation \"b\""},
      {toy_with(R"("a": {"frames": 1, "with": ["b"]}, "b": {"frames": 1, "after": "a"})"), "form a cycle"},
      {toy_with(long_chain), "a chain of more than"},
  };
  for (const auto& [json, reason] : cases) {
    // The extra file is offered in every case, but just the one that includes it reads it, and it
    // leads back to the toy itself.
    EXPECT_THAT(complaint_about(json, {{"toys/back.part.json", R"({"include": ["toy.json"]})"}}),
                HasSubstr(reason));
  }
}

TEST(Skeleton, AnyOneWrongLetterIsRefusedOrPlaysSoundly) {
  const std::string sound = toy_with(R"(
      "a": {"frames": 9, "after": "b", "with": ["b"], "events": "1: e t", "hat.show": "2: x; 4: -; repeat"},
      "b": {"frames": 4, "body.scale": "wave 1 2 3 4", "root.move": "1: 2 3 back", "hat.color": "#102030"})");
  for (std::size_t at = 0; at < sound.size(); ++at) {
    for (const char letter : std::string_view("0 :;\"[")) {
      // Spaces are tried with "0" alone, which keeps the number of variants down.
      if (sound[at] == ' ' && letter != '0') continue;
      std::string damaged = sound;
      damaged[at] = letter;
      // A refusal is a good outcome, provided it came as a SkeletonError.
      if (complaint_about(damaged) != "none") continue;
      SkeletonPlayer player(load_toy(damaged));
      // Frame 2.5 lies between keys, so values are blended and not merely read.
      player.advance(2.5);
      for (const PosedSlot& slot : player.pose()) {
        // An infinite or undefined value in either term makes the sum not finite, so one check
        // covers both.
        EXPECT_TRUE(std::isfinite(slot.transform.determinant() + slot.transform.origin.x)) << damaged;
      }
    }
  }
}

}  // namespace
}  // namespace moss
