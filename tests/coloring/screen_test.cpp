/*
 * Covers what surrounds the page: tools, page turning, coins, the done and play buttons, and which
 * wall frame receives a finished picture. The fixture can store a half-done painting and then
 * enter the room, which sets up a state without painting it tap by tap. Stored values and globals
 * such as rm_paint_back have to be set before the action that reads them. Results are read back
 * from storage, from the events and from the objects in the room.
 */
#include "coloring/coloring_test.hpp"
#include "coloring/progress/coloring_done_btn.hpp"
#include "coloring/progress/coloring_progress.hpp"
#include "coloring/screen/coloring_play_btn.hpp"
#include "coloring/screen/navigation.hpp"
#include "core/effects/confeti.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

class ColoringScreen : public ColoringTest {
 public:
  // "dogs" has 28 regions: 23 show as 0.78, 24 as 0.81.
  static constexpr int nearly_finished = 23;
  // Regions are numbered from 0, so these counts also name the next region to paint:
  // tap_region(nearly_finished) paints number 23, the twenty-fourth.
  static constexpr int finished = 24;

  void open_dogs_painted(int regions) {
    launch_bare();
    store_painted("dogs", regions);
    go_to(rm_painting);
  }
  // The room to go back to is the selection, and -1 stands for no tapped frame.
  void come_from_the_selection() {
    game().globals.rm_paint_back = rm_select_mini_game;
    game().globals.last_pic_house_tap = -1;
  }
  // Frames are numbered from 1, the array from 0: hanging()[1] is the picture of frame 2.
  void hang(std::array<std::string, 3> pictures) {
    for (int frame = 1; frame <= 3; ++frame) set_stored(key_of(frame), pictures[frame - 1]);
  }
  std::vector<std::string> hanging() {
    std::vector<std::string> pictures;
    for (int frame = 1; frame <= 3; ++frame) pictures.push_back(stored_text(key_of(frame)).value());
    return pictures;
  }

 private:
  static std::string key_of(int frame) { return "house_pic_name_" + std::to_string(frame); }
};

TEST_F(ColoringScreen, ToolsActAtThePressAndLockNothing) {
  open();
  take_events();
  tap(paint_blob(orange));
  // The finger stays on the eraser while a second one picks blue. Both act on the press, and the
  // tool still held must not block the other.
  touch_down(the<ColoringCleanBtn>().position());
  EXPECT_TRUE(picture().clear_area);
  EXPECT_FALSE(paint_blob(orange).selected);

  touch_down(paint_blob(blue).position(), 1);
  EXPECT_EQ(picture().current_color, blue);
  EXPECT_TRUE(paint_blob(blue).selected);
  EXPECT_FALSE(picture().clear_area || the<ColoringCleanBtn>().active);
  touch_up(0);
  touch_up(1);
  tap(paint_blob(orange));
  EXPECT_EQ(picture().current_color, orange);
  // Two reports for three taps on blobs: the first tap chose orange, which was already selected.
  EXPECT_THAT(take_events("coloring"),
              testing::AllOf(testing::SizeIs(2), testing::Each("other ~coloring color_change dogs 1")));
}

TEST_F(ColoringScreen, ButtonsKeepClearOfThePageAndOfEachOther) {
  open();
  for (const Btn& button : world().all<Btn>()) {
    EXPECT_FALSE(button.bbox().overlaps(tap_area(picture().position()))) << button.type_name();
    for (const Btn& other : world().all<Btn>()) {
      // The box is shrunk by 3 on its sides, so neighbours may touch or overlap slightly. The
      // first half of the condition leaves out the button itself.
      EXPECT_TRUE(&other == &button || !other.bbox().overlaps(button.bbox().grown(-3))) << button.type_name();
    }
  }
}

TEST_F(ColoringScreen, TurningThePageBuildsAFreshScreen) {
  open("submarine");
  // An equal number of buttons afterwards shows that those of the old page are gone, not doubled.
  const int buttons = count<Btn>();
  take_eraser();
  take_events();
  tap_button(the<ColoringNextBtn>());
  EXPECT_EQ(stored_text("last_coloring"), "anim_scene_fox");
  EXPECT_EQ(painting().slots_cnt(), 27);
  EXPECT_EQ(count<Btn>(), buttons);
  EXPECT_EQ(count<ColoringHelpMap>(), 1);
  // The eraser was taken before the turn, so the choice of tool is not carried over.
  EXPECT_TRUE(paint_blob(orange).selected);

  // The button is created by hand at its place in the layout. Unlike the next button it adds no
  // event of its own, only the entry of the picture.
  tap_button(instance_create<ColoringPrewBtn>(game(), get_btn_pos(game(), ColoringPrewBtn::layout_key)));
  EXPECT_THAT(take_events("coloring"),
              ElementsAre("other ~coloring next_picture_button submarine 1",
                          "other ~coloring enter anim_scene_fox 1", "other ~coloring enter submarine 1"));
}

TEST_F(ColoringScreen, TheCoinCounterDecidesTheMarkersAndHowLeavingIsReported) {
  struct Case {
    Value counter;
    int paid;
    std::string outcome;
  };
  launch_bare();
  // The counter is brought into the range 0 to 3: a text and -4 become 0, 2 stays, 5 becomes 3.
  // The corrected value is stored, and one marker stands for each coin still due. Leaving counts
  // as a success only with all three paid.
  for (const Case& given : {Case{"many", 0, "exit_fail"},
                            {-4.0, 0, "exit_fail"},
                            {2.0, 2, "exit_fail"},
                            {5.0, 3, "exit_success"}}) {
    set_stored("dogs_coins_gived", given.counter);
    game().globals.rm_paint_back = rm_bare;
    go_to(rm_painting);
    EXPECT_EQ(stored("dogs_coins_gived"), given.paid);
    EXPECT_EQ(count<ColoringCoinGiver>(), 3 - given.paid);
    take_events();
    press_key(Key::back);
    wait_for_room(rm_bare);
    EXPECT_THAT(take_events("coloring"),
                ElementsAre("other ~coloring exit dogs 1", "other ~coloring " + given.outcome + " dogs 1"));
  }
}

TEST_F(ColoringScreen, CoinsLeftBehindArePaidOnReturnAndNeverAgain) {
  // The painting is stored complete with no coin paid, so entering the room pays all three.
  open_dogs_painted(28);
  EXPECT_EQ(stored("coins"), 3);
  EXPECT_THAT(
      take_events("finish"),
      ElementsAre("other ~coloring process_finish_1 dogs 1", "other ~coloring process_finish_2 dogs 1",
                  "other ~coloring process_finish_3 dogs 1", "other ~coloring finish_picture 1 1"));
  take_eraser();
  // With the eraser in hand this wipes the regions instead of painting them.
  paint_regions();
  let_the_bar_settle();
  EXPECT_EQ(stored("dogs_painted_proc"), 1) << "the record is never lowered";
  EXPECT_EQ(count<ColoringCoinGiver>(), 0);

  // Fills the page a second time. The coins must stay at three.
  tap(paint_blob(blue));
  paint_regions();
  let_the_bar_settle();
  EXPECT_EQ(stored("coins"), 3);
}

TEST_F(ColoringScreen, TheDoneButtonFollowsTheFill) {
  open_dogs_painted(nearly_finished);
  const auto& done = the<ColoringDoneBtn>();
  tap(done);
  EXPECT_FALSE(done.is_animating());

  // The twenty-fourth region takes the fill to 0.81, and the button wakes.
  tap_region(nearly_finished);
  step_until([&] { return done.mt_enable; });
  EXPECT_EQ(count<Confeti>(), 1);
  // It becomes active first and visible later: ten steps until it starts to show, then eight more
  // to full strength.
  EXPECT_EQ(step_until([&] { return done.look.alpha > 0; }), 10);
  EXPECT_EQ(step_until([&] { return at_least(done.look.alpha, 1); }), 8);

  take_eraser();
  tap_region(0);
  step_until([&] { return at_most(done.look.alpha, 0); });
  EXPECT_FALSE(done.mt_enable);

  // Clears the confetti of the first time, so that a count of 0 proves the second waking brings
  // none.
  world().destroy_all<Confeti>();
  tap(paint_blob(blue));
  tap_region(0);
  step_until([&] { return done.mt_enable; });
  EXPECT_EQ(count<Confeti>(), 0);

  come_from_the_selection();
  tap_button(the<ColoringDoneBtn>());
  EXPECT_EQ(picture().numb, "lion_and_hog");
  EXPECT_THAT(take_events("success"), ElementsAre("other ~coloring success_change dogs 1"));
}

TEST_F(ColoringScreen, TheTappedFrameTakesAFinishedPictureThatIsOpenedOrLeft) {
  hang({"dinosaurs", "submarine", "anim_scene_fox"});
  open_dogs_painted(nearly_finished);
  game().globals.last_pic_house_tap = 2;
  // Enters the room again so that the frame number set above applies to this visit.
  go_to(rm_painting);
  tap_region(nearly_finished);
  // Finishing the picture does not hang it yet. Leaving the room does.
  EXPECT_EQ(hanging()[1], "submarine");
  go_to(rm_bare);
  EXPECT_THAT(hanging(), ElementsAre("dinosaurs", "dogs", "anim_scene_fox"));

  store_painted("lion_and_hog", 24);
  go_to(rm_painting);
  // The next picture was stored as finished, so opening it is enough to hang it.
  tap_button(the<ColoringNextBtn>());
  EXPECT_EQ(hanging()[1], "lion_and_hog");
}

TEST_F(ColoringScreen, FromTheSelectionAFinishedPictureTakesTheFirstBareFrameOnce) {
  hang({"dinosaurs", "submarine", "anim_scene_fox"});
  // Frame 1 shows a finished picture that has a save file, so it is not bare. Frame 2 is the first
  // whose picture has neither.
  set_stored("dinosaurs_painted_proc", 0.9);
  storage_folder().write("saves/save_dinosaurs.png", "");
  open_dogs_painted(nearly_finished);
  come_from_the_selection();
  // The tap that finishes the picture hangs nothing, even after the bar has settled.
  tap_region(nearly_finished);
  let_the_bar_settle();
  EXPECT_EQ(hanging()[1], "submarine");

  // The tap after that hangs it in frame 2. One more must not put it into frame 3 as well.
  tap_region(finished);
  tap_region(finished + 1);
  EXPECT_THAT(hanging(), ElementsAre("dinosaurs", "dogs", "anim_scene_fox"));
}

TEST_F(ColoringScreen, APlayButtonWakesNearTheEndAndTogglesTheAnimation) {
  open();
  auto& play = instance_create<ColoringPlayBtn>(game(), get_btn_pos(game(), ColoringPlayBtn::layout_key));
  play.mask = Rect::around({0, 0}, {80, 80});
  // 25 of 28 regions are not enough to wake the button, the twenty-sixth is.
  paint_regions(25);
  tap(play);
  EXPECT_FALSE(play.is_animating());

  tap_region(25);
  step_until([&] { return at_least(play.look.scale.x, 1.2); }, seconds(3));
  // Long enough for the pulses to end, after which the size must be back at 1.
  step(30 + seconds(4));
  EXPECT_NEAR(play.look.scale.x, 1, tolerance) << "it rests after two pulses";
  tap_button(play);
  EXPECT_EQ(picture().puppet.speed, 1);
  step(10);
  tap_button(play);
  EXPECT_EQ(picture().puppet.speed, 0);
}

}  // namespace
}  // namespace moss
