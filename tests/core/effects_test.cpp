/*
 * Checks the timing of hint hands, arrows, flying items, the coin bar and confetti, counted in
 * game steps. Callbacks made by note record the step at which they ran, so one list shows both
 * order and time. start_notes sets the zero of that count and belongs directly before the effect
 * is created; a test that skips it can compare names only. steps_until_gone measures how long an
 * effect takes to remove itself.
 */
#include "core/effects/coin_bar.hpp"
#include "core/effects/confeti.hpp"
#include "core/hints/help_arrow.hpp"
#include "core/hints/hnd.hpp"
#include "core/touch/drag.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

class Effects : public GameTest {
 protected:
  Effects() { launch_bare(); }

  /// A callback that notes "step:name".
  Callback note(const std::string& name) {
    // The name is copied because the callback runs after this call. The step is worked out when it
    // runs, not here.
    return [this, name] { notes.push_back(std::to_string(game().step_count() - first_step_) + ":" + name); };
  }
  void start_notes() { first_step_ = game().step_count(); }

  template <class T>
  int steps_until_gone() {
    return step_until([&] { return count<T>() == 0; });
  }

  std::vector<std::string> notes;

 private:
  std::int64_t first_step_ = 0;
};

TEST_F(Effects, AHandClicksRisesAndFades) {
  start_notes();
  auto& hand = instance_create<Hnd>(game(), {100, 100});
  hand.click_ev = note("click");
  hand.callback_ev = note("risen");
  EXPECT_EQ(steps_until_gone<Hnd>(), 25);
  EXPECT_THAT(notes, ElementsAre("4:click", "15:risen"));
}

TEST_F(Effects, AHandCarriesItsLoadAndOnceThereCannotBeCancelled) {
  auto& load = instance_create<Drag>(game(), {100, 180});
  Hnd& hand = show_drag_hint(game(), {100, 100}, {500, 400});
  hand.drug_obj = load;
  hand.callback_ev = note("risen");
  step_until([&] { return hand.position() == Vec2{500, 400}; });
  // The load began 80 below the hand and keeps that distance all the way.
  EXPECT_EQ(load.position(), Vec2(500, 480));
  // A larger depth lies further back, so the hand is drawn over its load.
  EXPECT_EQ(load.depth, hand.depth + 1);

  show_drag_hint(game(), {100, 100}, {500, 400}).callback_ev = note("cancelled");
  cancel_hint_hands(game());
  // The hand that has just started is cancelled and its callback does not run. The one that has
  // arrived goes on to rise.
  EXPECT_EQ(count<Hnd>(), 1);
  steps_until_gone<Hnd>();
  EXPECT_THAT(notes, ElementsAre(testing::EndsWith("risen")));
}

TEST_F(Effects, AnArrowWaitsAtTheEdgeForItsTargetToComeIntoView) {
  // The target at 1224 lies beyond the right edge of the view at 1024, so the arrow waits there,
  // turned by 90 degrees and in front of everything.
  auto& arrow = instance_create<HelpArrow>(game(), {1224, 300}, 50);
  arrow.on_tap_at_edge = [&] { world().camera() = world().camera().moved({600, 0}); };
  arrow.on_tap_in_view = [&](Vec2 marked) { notes.push_back(to_text(marked.x)); };
  step(30);
  EXPECT_EQ(arrow.x, 1024);
  EXPECT_NEAR(arrow.look.angle, 90, 0.1);
  EXPECT_EQ(arrow.depth, get_min_depth(game()));

  tap(arrow);
  // The camera has moved by 600, so the target is in view and the arrow takes back its own depth
  // of 50.
  step(30);
  EXPECT_EQ(arrow.depth, 50);
  tap(arrow);
  EXPECT_THAT(notes, ElementsAre("1224"));

  // Before the tutorial value is set this has no effect: the arrow is still there 20 steps later.
  arrow.set_auto_dest(1);
  step(20);
  set_stored("tutor_checkpoint_5_sleep", 1);
  arrow.set_auto_dest(60);
  // A second, shorter time does not replace the first: the arrow leaves after the 60, plus 9 steps
  // to vanish.
  arrow.set_auto_dest(5);
  EXPECT_EQ(steps_until_gone<HelpArrow>(), 60 + 9);
}

TEST_F(Effects, ItemsLeaveEvenlyAndCompleteAFrameAfterTheLastArrival) {
  start_notes();
  fly_items(game(), {0, 0}, 0,
            {.item_count = 2,
             .item_sprite = coin_sprite(game()),
             .time_all_drop = 6,
             .fly_time = 10,
             .food_audio = true,
             .on_departure = note("off"),
             .on_arrival = note("in"),
             .on_complete = note("all")});
  EXPECT_EQ(steps_until_gone<FlyItemsController>(), 16 + 60);
  // Two items within 6 steps leave 3 apart, at 2 and 5. Ten steps of flight bring them in at 12
  // and 15, and completion follows at 16. The controller stays for another 60.
  EXPECT_THAT(notes, ElementsAre("2:off", "5:off", "12:in", "15:in", "16:all"));
  EXPECT_THAT(take_sounds(),
              ElementsAre("sfx/food_out.ogg", "sfx/food_out.ogg", "sfx/food_in.ogg", "sfx/food_in.ogg"));
}

TEST_F(Effects, CoinsArePaidAtOnceAndCountedAsTheyArrive) {
  set_stored("coins", 20);
  const Handle<CoinBarGive> bar = get_coin_anim(game(), 5, {700, 400});
  EXPECT_EQ(stored("coins"), 25);
  step(12);
  // The stored sum is already 25, while the bar still shows the old 20 because no coin has
  // arrived.
  EXPECT_EQ(bar->coins, 20);

  const double on_screen = bar->x;
  world().camera() = world().camera().moved({500, 0});
  step_until([&] { return bar->coins == 25; });
  // The bar keeps its place on the screen when the camera moves, give or take 3.
  EXPECT_NEAR(bar->x, on_screen + 500, 3);
  steps_until_gone<CoinBarGive>();

  // The five coins are part of the stored 25, so the bar starts at 25 - 5 = 20 and storage is left
  // alone.
  EXPECT_EQ(get_coin_anim(game(), 5, {700, 400}, Payment::already_given).coins, 20);
  // A gift of no coins must still end, or the wait below would not.
  get_coin_anim(game(), 0, {700, 400});
  steps_until_gone<CoinBarGive>();
  EXPECT_EQ(stored("coins"), 25);
}

TEST_F(Effects, ConfettiWaitsBurstsAndGoes) {
  auto& confetti = instance_create<Confeti>(game(), screen_centre);
  confetti.timer = 30;
  // The sprite is absent during the 30 steps of waiting and appears on the next one.
  EXPECT_EQ(step_until([&] { return confetti.sprite() != nullptr; }), 31);
  steps_until_gone<Confeti>();
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());
}

}  // namespace
}  // namespace moss
