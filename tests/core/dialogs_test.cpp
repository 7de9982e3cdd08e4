/*
 * Opens dialogs in a nearly empty room and checks closing, dimming, scrolling, touch handling and
 * the layout editor. The content comes from game().get_dialog, a callback that fills the dialog
 * when ins_dlg opens it, so a test has to set it first. Scroll tests share open_list, whose
 * buttons add to uses; a count that stays at 0 shows that a swipe was not taken for a tap. The
 * last tests deal with the layout table and the text it is written to.
 */
#include "core/dialogs/dlg.hpp"
#include "core/dialogs/dlg_btn.hpp"
#include "core/dialogs/dlg_item.hpp"
#include "core/dialogs/dlg_swiper_bar.hpp"
#include "core/dialogs/layout_table.hpp"
#include "core/effects/coin_bar.hpp"
#include "shell/dialogs/elements.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

constexpr Vec2 outside{5, 570};

class Dialogs : public GameTest {
 protected:
  /// A dialog with a scrolled column of so many buttons.
  Dlg& open_list(int rows) {
    // The callback outlives this call, so it takes rows by value.
    game().get_dialog = [this, rows](Dlg& dialog) {
      dialog.scroll.swipe_enable = true;
      for (int row = 0; row < rows; ++row) {
        // Rows are 200 apart and 180 high: row 0 reaches from 110 to 290, row 3 from 710 to 890.
        auto& button = dialog.swipe_obj_push(ins_at<DlgBtn>(dialog, {512, 200 + 200 * row}, -1));
        button.mask = Rect::around({0, 0}, {200, 180});
        button.ind = "row_" + std::to_string(row);
        button.use = [this] { ++uses; };
      }
      ins_at<DlgSwiperBar>(dialog, {1000, 150}, -3);
    };
    return *ins_dlg(game(), "list");
  }

  int uses = 0;
};

TEST_F(Dialogs, OnlyTheFrontmostCloses) {
  launch_bare();
  std::vector<std::string> closed;
  game().get_dialog = [&](Dlg& dialog) { dialog.on_close = [&] { closed.push_back(dialog.name); }; };
  Dlg& bottom = *ins_dlg(game(), "by the room");
  for (const char* name : {"by the cross", "by the key", "by a tap"}) ins_dlg(game(), name);

  // Asking the lowest of four dialogs to close does nothing, and neither does a tap on the middle
  // of the front one.
  bottom.request_close();
  tap(screen_centre);
  EXPECT_EQ(count<Dlg>(), 4);
  tap(outside);
  press_key(Key::back);
  tap_button(*world().frontmost<BtnClose>());
  // One locker and one cross remain, those of the bottom dialog.
  EXPECT_EQ(count<ScreenLocker>() + count<BtnClose>(), 2);
  // Leaving the room removes the last dialog without on_close, so its name is missing from the
  // list.
  go_to(rm_bare);
  EXPECT_THAT(closed, ElementsAre("by a tap", "by the key", "by the cross"));
}

TEST_F(Dialogs, StackedDialogsDimOnce) {
  launch_bare();
  ins_dlg(game(), "one");
  // The first byte belongs to the corner of the screen, away from the dialog. White dimmed once
  // gives 0.4 * 255 = 102; a second dimming would take it to about 41.
  const int dimmed = screenshot().bytes[0];
  EXPECT_NEAR(dimmed, 0.4 * 255, 2);
  ins_dlg(game(), "two");
  EXPECT_EQ(screenshot().bytes[0], dimmed);
}

TEST_F(Dialogs, FollowTheCameraAndCloseByThemselves) {
  launch_bare();
  Dlg& dialog = *ins_dlg(game(), "plain");
  const double cross_x = dialog.ist->x;
  dialog.set_auto_close_time(20);
  world().camera() = world().camera().moved({300, 0});
  step();
  EXPECT_EQ(dialog.x, 812);
  EXPECT_EQ(dialog.ist->x, cross_x + 300);
  // One of the twenty steps was spent on following the camera.
  EXPECT_EQ(step_until([&] { return count<Dlg>() == 0; }), 19);
}

TEST_F(Dialogs, OneInItsOwnRoomReturnsToWhereItWasOpened) {
  launch_in(rm_test_room);
  // There is no dialog to return yet: it is created once its own room has opened.
  EXPECT_EQ(ins_dlg(game(), "plain", DialogPlace::own_room), nullptr);
  wait_for_room(rm_dlg);
  EXPECT_EQ(the<Dlg>().name, "plain");
  press_key(Key::back);
  wait_for_room(rm_test_room);
}

TEST_F(Dialogs, ASwipeScrollsWithinTheContentAndTapsNothing) {
  launch_bare();
  const DlgScroll& scroll = open_list(4).scroll;
  const auto position_after = [&](double from, double to, int steps) {
    drag({512, from}, {512, to}, steps);
    step(100);
    return scroll.position();
  };
  // Pulling down at the top must not scroll above the start.
  EXPECT_EQ(position_after(200, 400, 10), 0);
  // Four units per step make a swipe, and the list moves 1.1 times as far as the finger: 28 * 1.1
  // = 30.8.
  EXPECT_NEAR(position_after(420, 392, 7), 28 * 1.1, 0.1);
  // Two units per step do not, although the whole way is 100. The position stays where the swipe
  // before it ended.
  EXPECT_NEAR(position_after(420, 320, 50), 28 * 1.1, 0.1) << "too slow at first to become a swipe";
  // The end of the scroll: the last row ends at 890, and 90 more may come into view above the
  // lower edge.
  EXPECT_EQ(position_after(480, 10, 10), 890 + 90 - game().view.view_y_2);
  EXPECT_EQ(uses, 0);

  tap({512, 400});
  step(10);
  EXPECT_EQ(uses, 1);
}

TEST_F(Dialogs, ContentThatFitsDoesNotScroll) {
  launch_bare();
  const DlgScroll& scroll = open_list(1).scroll;
  drag({512, 250}, {512, 120});
  EXPECT_EQ(scroll.position(), 0);
  // The callback did create a bar. It removes itself when there is nothing to scroll.
  EXPECT_EQ(count<DlgSwiperBar>(), 0);
}

TEST_F(Dialogs, APictureLetsPressesThroughToATextThatActsWhereverTheFingerLifts) {
  launch_bare();
  Dlg& dialog = *ins_dlg(game(), "plain");
  ins_text(dialog, "unknown", -1, coin_sprite(game()), colors::white, [&] { ++uses; });
  // The picture lies in front of the text, as -2 is nearer than -1. Both stand in the middle,
  // since an unknown key gives no offset.
  ins_pic(dialog, "unknown", -2, dialog.sprite());
  drag(dialog.position(), outside);
  EXPECT_EQ(uses, 1);
}

TEST_F(Dialogs, TheWheelScrollsOnlyInTheDevelopersBuild) {
  for (const Os os : {Os::desktop, Os::android, Os::ios}) {
    options.os = os;
    launch_bare();
    const Dlg& list = open_list(4);
    input().turn_wheel(1);
    step(60);
    EXPECT_NEAR(list.scroll.position(), os == Os::desktop ? 20 : 0, 0.1);
  }
}

TEST_F(Dialogs, TheLayoutEditorSavesUnscrolledOffsets) {
  const TempFolder project;
  const std::string table = "scripts/get_btn_pos/get_btn_pos.txt";
  // The table starts with nothing but the marker, the place where new keys are written.
  project.write(table, std::string(layout_marker));
  options.os = Os::desktop;
  options.project = project.path();
  launch_bare();
  open_list(4);
  drag({512, 420}, {512, 320});
  step(60);

  press_key(Key::tab);
  // The tap moves a button while the editor is on. It must not trigger it, hence uses stays 0.
  tap({505, 100});
  EXPECT_EQ(the<DlgBtn>().x, 512) << "snaps to its neighbours";
  press_key(Key::home);
  EXPECT_EQ(uses, 0);
  // The finger was at 100 and the list scrolled by 100 * 1.1 = 110, so the row belongs at 210,
  // stored relative to 287.5. Row 3 was not moved and keeps 800.
  EXPECT_LT(point_distance(get_btn_pos(game(), "row_0"), {0, 100 + 110 - 287.5}), 0.02);
  EXPECT_LT(point_distance(get_btn_pos(game(), "row_3"), {0, 800 - 287.5}), 0.02);
}

TEST_F(Dialogs, TextsStandWhereTheirKeysSay) {
  launch_bare();
  const std::pair<std::string_view, Vec2> rows[]{
      {"0", {0, -135.5}},
      {"1", {0, -19.5}},
      {"3", {0, 0.5}},
      {"nonet_text", {7, 103}},
      {"capth_task_text", {0, -34}},
      {"text_daily_coins", {126, -37}},
      {"pause_text", {0, 36}},
      {"no_such_key", {0, 0}},
  };
  for (const auto& [key, offset] : rows) EXPECT_EQ(get_text_pos(game(), key), offset) << key;
}

TEST(LayoutSource, ChangesOnlyTheKeysOwnLine) {
  const std::string marker = "\t\t" + std::string(layout_marker) + "\n";
  const std::string one = "\t\tcase \"1\": return [0, -19.5];\n";
  const std::string eleven = "\t\tcase \"11\": return [3, 4];\n";

  // The line of "11" stands first and must not be mistaken for that of "1". A tiny negative number
  // is written as 0, not as -0.
  EXPECT_EQ(with_layout_position(eleven + one + marker, "1", {-0.001, 2.5}),
            eleven + "\t\tcase \"1\": return [0, 2.5];\n" + marker);
  // A new key goes in just before the marker. Without a marker there is no place for it, and the
  // result is empty.
  EXPECT_EQ(with_layout_position(one + marker, "11", {3, 4}), one + eleven + marker);
  EXPECT_FALSE(with_layout_position(one, "11", {3, 4}));
}

}  // namespace
}  // namespace moss
