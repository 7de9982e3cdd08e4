/*
 * Sweeps through rooms, dialogs, pet animations and source text to make the game load as many of
 * its assets as possible. The test bodies mostly just visit things. The verdict falls in the
 * shared TearDown, which fails a test if an asset was missing or a message box appeared on the
 * way.
 */
#include <fstream>
#include <regex>

#include "core/dialogs/dlg.hpp"
#include "core/util/utilities.hpp"
#include "pet_home/pet/animation_voice.hpp"
#include "runtime/skeleton/skeleton_player.hpp"
#include "shell/dialogs/registry.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

/// Whatever a test of the tour does, the game must not have asked for anything in vain.
class Tour : public GameTest {
 protected:
  // Runs after each test body, so a tour that has no expectation of its own can still fail here.
  void TearDown() override {
    EXPECT_THAT(game().missing_assets, testing::IsEmpty());
    EXPECT_THAT(host().device().message_boxes.take(), testing::IsEmpty());
  }
};

class TourOn : public Tour, public testing::WithParamInterface<Os> {};

TEST_P(TourOn, EveryRoom) {
  options.os = GetParam();
  set_stored("tutor_checkpoint_5_sleep", 1);
  for (const std::string_view food : food_array) set_stored(food_key(food), 1);
  launch_in(rm_menu);

  for (const RoomId visited : world().rooms()) {
    // These two rooms are left out of the tour; the others are entered in the order in which the
    // world lists them.
    if (equals_to_oneof(visited, rm_start, rm_free_res)) continue;
    go_to(visited);
    step(seconds(5));
    screenshot();
  }
}

INSTANTIATE_TEST_SUITE_P(EverySystem, TourOn, testing::Values(Os::android, Os::ios, Os::desktop));

TEST_F(Tour, EveryDialogInEveryLanguageAndWithEveryGift) {
  launch_in(rm_menu);
  const auto visit = [&](std::string_view name) {
    ins_dlg(game(), name);
    step(5);
    while (count<Dlg>() > 0) close_dlg(game());
  };
  for (const std::string_view language : language_codes) {
    game().lk.set_lang(game(), language);
    for (const DialogContent& dialog : dialog_registry()) visit(dialog.name);
  }
  for (const std::string_view food : food_array) {
    // The food is a global, so it has to be set before the dialog opens; the dialog's name is the
    // same for each food.
    game().globals.daily_food_name = food;
    visit("daily_gift_food");
  }
}

TEST_F(Tour, EveryEventOfThePetHasItsSound) {
  launch_bare();
  for (const char* asset : {"anim_char", "spr_anim_char_skate"}) {
    SkeletonPlayer player(sprite_asset(game(), asset)->skeleton());
    for (const std::string& animation : player.skeleton().animation_names()) {
      player.play(animation);
      // Advancing by the full frame count in one call collects the events of the whole animation
      // at once.
      for (const AnimationEvent* event : player.advance(player.frame_count()).events) {
        voice_animation_event(game(), *event);
      }
    }
  }
  // Keeps the test from passing when the loops found no events or the events made no sound.
  EXPECT_THAT(take_sounds(), testing::Not(testing::IsEmpty()));
}

/// This reaches the branches that no tour takes.
TEST_F(Tour, EveryFileThatTheSourcesNameInFull) {
  launch_bare();
  // Matches a complete quoted literal with at least one folder, such as "sfx/int_objs/snd_x.ogg".
  // Group 1 is the path without its quotes.
  const std::regex packaged_path(R"re("(\w+/[\w/]+\.(png|json|ogg))")re");
  const std::regex asset_name(R"re(sprite_asset\([^"]*, "(\w+)"\))re");
  int found = 0;
  for (const auto& source : std::filesystem::recursive_directory_iterator(POCKETMOSS_SOURCE_DIR "/src")) {
    std::ifstream lines(source.path());
    // Folders turn up in the iteration too; the is_regular_file test ends the loop for them before
    // a line is read.
    for (std::string line; source.is_regular_file() && std::getline(lines, line);) {
      std::smatch name;
      // A line with a double slash anywhere is passed over, even if code stands before it.
      if (line.find('"') == std::string::npos || line.find("//") != std::string::npos) continue;
      // The result is not looked at here; the check of missing_assets in TearDown judges the call.
      if (std::regex_search(line, name, asset_name)) sprite_asset(game(), name.str(1));
      if (!std::regex_search(line, name, packaged_path)) continue;
      EXPECT_TRUE(game().platform.package.exists(name.str(1))) << name.str(1) << " in " << source.path();
      ++found;
    }
  }
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace moss
