#include <ostream>

#include "core/effects/coin_bar.hpp"
#include "core/util/utilities.hpp"
#include "race/car/race_car.hpp"
#include "support/developer_test.hpp"

// A scene is played with keys and without. The two runs may differ only in the developers' build.

namespace moss {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Aid {
  std::vector<Key> keys;  ///< Pressed together, and held.
  /// Part of a debug line, a message box, the room's name or an instance's type. Without it, any difference
  /// will do.
  std::string sign;
};

struct Scene {
  std::string name;
  RoomId room;
  std::vector<Aid> aids;
  void (*prepare)(GameTest&) = [](GameTest&) {};
};

void PrintTo(const Scene& scene, std::ostream* out) {
  *out << scene.name;
}

const Scene scenes[]{
    {"Hatching", rm_hatching, {{{Key::space}, "rm_house"}, {{Key::d}, "rm_test_room"}}},
    {"MainMenu", rm_menu, {{{Key::shift}, "MmBtnDevmenu"}}},
    {"Dialog",
     rm_menu,
     {{{Key::tab}}, {{Key::home}, "save: "}, {{Key::tab, Key::digit_0}, "Свайп на нуль"}},
     [](GameTest& test) { test.press_key(Key::back); }},
    {"FlyingCoins",
     rm_hatching,
     {{{Key::shift}}, {{Key::alt}}},
     [](GameTest& test) {
       get_coin_anim(test.game(), 30, {200, 400});
     }},
    {"House",
     rm_house,
     {{{Key::digit_1}},
      {{Key::digit_2}},
      {{Key::digit_3}},
      {{Key::digit_4}, "\nidle1\n"},
      {{Key::digit_5}},
      {{Key::digit_7}},
      {{Key::shift}, "Dlg"}}},
    {"Kitchen", rm_house_kitchen, {{{Key::digit_2}, "mouse "}, {{Key::keypad_plus}, "rm_house_kitchen_dev"}}},
    {"Fridge", rm_house_fridge, {{{Key::keypad_plus}, "rm_house_kitchen_dev"}}},
    {"Colouring",
     rm_painting,
     {{{Key::tab}}, {{Key::home}, "\"game_paint_color_pos_"}, {{Key::home}, "\"paint_game_progress_bar\""}}},
    {"Race",
     rm_race,
     {{{Key::left}}, {{Key::right}}, {{Key::space}}, {{Key::alt}}, {{Key::shift}}},
     [](GameTest& test) {
       test.the<RaceCar>().auto_move = false;
       test.step(seconds(5));
     }},
};

struct Outcome {
  std::string signs;
  Image picture;
};

class DeveloperKeys : public GameTest, public testing::WithParamInterface<Scene> {
 public:
  /// Each run has a new player and a new copy of the layout tables.
  Outcome play(Os os, const std::vector<Key>& keys) {
    const TempFolder player;
    const TempFolder project;
    copy(std::filesystem::path(POCKETMOSS_SOURCE_DIR) / "scripts", project / "scripts",
         std::filesystem::copy_options::recursive);
    options.storage = player.path();
    options.project = project.path();
    options.date = SessionOptions{}.date;
    options.os = os;
    options.size = {512, 288};
    set_stored("tutor_checkpoint_5_sleep", 1);

    launch_bare();
    go_to(GetParam().room);
    GetParam().prepare(*this);
    take_log();
    for (const Key key : keys) input().key_down(key);
    step(15);
    Outcome outcome{.picture = screenshot()};
    outcome.signs = signs();
    quit();
    return outcome;
  }

 private:
  std::string signs() {
    std::string text(room().name);
    for (const auto& lines : {take_log(), host().device().message_boxes.take()}) {
      for (const std::string& line : lines) text += "\n" + line;
    }
    for (const Instance& instance : world().all()) text += "\n" + instance.type_name();
    return text;
  }
};

TEST_P(DeveloperKeys, WorkInTheDevelopersBuild) {
  const Outcome untouched = play(Os::desktop, {});
  for (const auto& [keys, sign] : GetParam().aids) {
    SCOPED_TRACE(testing::PrintToString(keys));
    const Outcome outcome = play(Os::desktop, keys);
    if (sign.empty()) {
      EXPECT_FALSE(outcome.signs == untouched.signs && look_alike(outcome.picture, untouched.picture));
    } else {
      EXPECT_THAT(outcome.signs, HasSubstr(sign));
      EXPECT_THAT(untouched.signs, Not(HasSubstr(sign)));
    }
  }
}

TEST_P(DeveloperKeys, DoNothingOnPhones) {
  std::vector<Key> keys;
  for (int index = 0; index < key_count; ++index) keys.push_back(static_cast<Key>(index));
  // These two are the player's: R restarts a race on any keyboard.
  keys = array_remVals(keys, Key::back, Key::r);

  for (const Os os : {Os::android, Os::ios}) {
    const Outcome untouched = play(os, {});
    const Outcome outcome = play(os, keys);
    EXPECT_EQ(outcome.signs, untouched.signs);
    EXPECT_TRUE(look_alike(outcome.picture, untouched.picture));
  }
}

INSTANTIATE_TEST_SUITE_P(, DeveloperKeys, testing::ValuesIn(scenes), testing::PrintToStringParamName());

}  // namespace
}  // namespace moss
