/*
 * Checks which object a finger or the back key reaches and when a button acts on it. Objects with
 * the same mask are stacked on one spot or set on two spots far apart, so depth, age and flags
 * decide who is chosen. Pads write down the events they hear, and counting buttons record their
 * actions. Time matters throughout: the button tests count the steps between touch and action.
 */
#include "core/allocation_count.hpp"
#include "core/buttons/btn.hpp"
#include "core/rooms/camera_controller.hpp"
#include "core/touch/drag.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect pad_shape = Rect::around({0, 0}, {100, 100});
constexpr Vec2 left_spot{200, 200};
constexpr Vec2 right_spot{600, 200};

struct Pad : MtObj {
  std::vector<std::string> heard;
  // Empties the list as it returns it, so each check sees only what came since the last one.
  std::vector<std::string> take() { return std::exchange(heard, {}); }

  void on_press() override { heard.emplace_back("press"); }
  void on_release() override { heard.emplace_back("release"); }
  void on_global_press() override { heard.emplace_back("any press"); }
  void on_global_release() override { heard.emplace_back("any release"); }
  void on_back_key() override { heard.emplace_back("back"); }
};

// Replaces the button's own action by a count, so a tap has no other effect in the test.
template <class Base>
struct Counting : Base {
  int actions = 0;
  void on_action() override { ++actions; }
};

class Touching : public GameTest {
 protected:
  // Launches before the test body runs, so options changed there come too late for this launch.
  Touching() { launch_bare(); }

  template <class T>
  T& add(Vec2 at, double depth = 0) {
    T& object = instance_create<T>(game(), at, depth);
    object.mask = pad_shape;
    return object;
  }
};

TEST_F(Touching, TheFrontmostEnabledObjectGetsThePressAndListenersHearAll) {
  Pad& listener = add<Pad>(left_spot, 5);
  listener.mt_global = true;
  Pad& older = add<Pad>(left_spot);
  Pad& younger = add<Pad>(left_spot);
  add<Pad>(left_spot, -5).mt_enable = false;

  tap(left_spot);
  // A smaller depth is in front, and at equal depth the older object wins. The disabled one at -5
  // is passed over.
  EXPECT_THAT(older.take(), ElementsAre("press", "release", "any release"));
  EXPECT_THAT(younger.take(), IsEmpty());
  EXPECT_THAT(listener.take(), ElementsAre("any press", "any release"));

  drag(left_spot, right_spot);
  // The finger lifts elsewhere, so the pressed object hears only that some finger was released,
  // not a release of its own.
  EXPECT_THAT(older.take(), ElementsAre("press", "any release"));

  listener.take();
  listener.depth = -1;
  tap(left_spot);
  // Being both listener and pressed object, it hears "any release" twice, once in each role.
  EXPECT_THAT(listener.take(), ElementsAre("any press", "press", "any release", "release", "any release"));
}

TEST_F(Touching, OneStepHandsOutOnePressAndEachFingerKeepsItsObject) {
  auto& back = add<Drag>(left_spot, 1);
  auto& front = add<Drag>(right_spot);
  // Sent to the session without a step, so this press and the next arrive together. Only the
  // object in front gets one, and the other press is lost even though it lies elsewhere.
  session().touch_down(0, left_spot);
  touch_down(right_spot + Vec2{10, 0}, 1);
  EXPECT_FALSE(back.md);
  EXPECT_TRUE(front.md);

  touch_down(left_spot, 4);
  touch_move({300, 400}, 4);
  touch_move({710, 100}, 1);
  EXPECT_LT(point_distance(back.position(), {300, 400}), 0.01);
  // The grip is kept: taken 10 to the right of its centre, the object stays 10 to the left of the
  // finger.
  EXPECT_LT(point_distance(front.position(), {700, 100}), 0.01);
  touch_up(1);
  EXPECT_TRUE(back.md);
  EXPECT_FALSE(front.md);
}

TEST_F(Touching, TheBackKeyGoesToTheFrontmostCandidateEvenWithTouchOff) {
  // At this depth an object is no candidate for the back key, even when no other object tracks it.
  Pad& far = add<Pad>(left_spot, 99999);
  far.track_back_key = true;
  press_key(Key::back);

  Pad& behind = add<Pad>(left_spot, 3);
  Pad& front = add<Pad>(left_spot, 2);
  add<Pad>(left_spot, 1);
  behind.track_back_key = front.track_back_key = true;
  front.mt_enable = false;
  press_key(Key::back);
  EXPECT_THAT(far.take(), IsEmpty());
  EXPECT_THAT(behind.take(), IsEmpty());
  EXPECT_THAT(front.take(), ElementsAre("back"));
}

TEST_F(Touching, DispatchAllocatesNothing) {
  for (int i = 0; i < 20; ++i) add<Drag>(left_spot, i).mt_global = i % 2 == 0;
  const auto five_fingers = [&] {
    for (int i = 0; i < touch_count; ++i) touch_down(left_spot, i);
    for (int i = 0; i < touch_count; ++i) touch_move(left_spot + Vec2{i, 5}, i);
    for (int i = 0; i < touch_count; ++i) touch_up(i);
  };
  // The first round lets buffers grow to their size; only the second is counted.
  five_fingers();
  EXPECT_EQ(count_allocations(five_fingers), 0);
}

using Buttons = Touching;

TEST_F(Buttons, ATapActsAfterTheDipAndThenRestsForTenSteps) {
  auto& button = add<Counting<Btn>>(left_spot);
  auto& other = add<Counting<Btn>>(right_spot);

  tap(button);
  // While the first button dips, taps on another button or on itself are dropped.
  tap(other);
  tap(button);
  EXPECT_NEAR(button.look.scale.x, 0.96, 1e-9);
  EXPECT_EQ(step_until([&] { return button.actions == 1; }), 4);
  EXPECT_EQ(button.look.scale, Vec2(1, 1));
  EXPECT_THAT(take_sounds(), ElementsAre("sound/fx_button.ogg"));

  // Nine steps after the action a tap is still ignored; the later pair, ten steps apart, both
  // count.
  step(9);
  tap(button);
  step(20);
  EXPECT_EQ(button.actions, 1);
  EXPECT_EQ(other.actions, 0);

  tap_button(button);
  step(10);
  tap_button(button);
  EXPECT_EQ(button.actions, 3);
}

TEST_F(Buttons, ALongTravelOrAnyScrollingIsNoTap) {
  auto& button = add<Counting<Btn>>(left_spot);
  const auto actions_after = [&](double travel) {
    drag(left_spot + Vec2{40, 0}, left_spot + Vec2{40 + travel, 0});
    // Outlasts the dip and the rest after it, so the next call meets a button that is ready.
    step(20);
    return std::exchange(button.actions, 0);
  };
  EXPECT_EQ(actions_after(29), 1);
  EXPECT_EQ(actions_after(31), 0);

  struct DriftingCamera : CameraController {
    // A tenth of a unit per step is enough to spoil a tap whose finger did not move at all.
    void on_begin_step() override { x += 0.1; }
  };
  instance_create<DriftingCamera>(game(), game().view.top_left());
  EXPECT_EQ(actions_after(0), 0);
}

TEST_F(Buttons, TheBackKeyActsAtOnceAndADestroyedButtonFreesTheOthers) {
  auto& busy = add<Counting<Btn>>(left_spot);
  auto& back = add<Counting<Btn>>(right_spot);
  back.track_back_key = true;
  tap(busy);
  // The tap on the busy button has switched this one off for touches, but the key still reaches
  // it.
  press_key(Key::back);
  EXPECT_EQ(back.actions, 1);
  EXPECT_FALSE(back.mt_enable);
  busy.destroy();
  EXPECT_TRUE(back.mt_enable);
}

TEST_F(Buttons, ATextButtonActsOnThePressSilently) {
  auto& button = add<Counting<BtnText>>(left_spot);
  touch_down(left_spot);
  // Counted with the finger still down, as no release is needed.
  EXPECT_EQ(step_until([&] { return button.actions == 1; }), 8);
  EXPECT_THAT(take_sounds(), IsEmpty());
}

}  // namespace
}  // namespace moss
