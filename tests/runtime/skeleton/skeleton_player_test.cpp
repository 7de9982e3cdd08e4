/*
 * Plays small skeletons written as JSON and checks the pose, the pictures and the events that come
 * out. A test loads a skeleton, picks an animation with play or keeps the one a new player starts
 * with, moves time with set_frame or advance, and reads the pose back. The skeleton is shared and
 * constant, while time, skin and slot colours belong to the player. Helpers reduce a pose or an
 * advance to one number or string, so that expectations stay short.
 */
#include "runtime/skeleton/skeleton_player.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "runtime/skeleton/skeleton_files.hpp"

namespace moss {
namespace {

// Slot numbers in the skeleton of toy_with. They also serve as places in the pose as long as no
// order track moves a slot.
constexpr int body = 0;
constexpr int hat = 1;

SkeletonPlayer playing(const std::string& animations) {
  // Nothing calls play here: the player starts with the first animation in the text.
  return SkeletonPlayer(load_toy(toy_with(animations)));
}

double body_x(const SkeletonPlayer& player) {
  return player.pose()[body].transform.origin.x;
}

std::string shown(const SkeletonPlayer& player, int place) {
  const int picture = player.pose()[place].picture;
  // A negative picture number means that the slot shows nothing.
  return picture < 0 ? "-" : player.skeleton().pictures()[picture];
}

/// What one advance passes, as "name(text) ... end".
std::string passed(SkeletonPlayer& player, double frames) {
  const SkeletonPlayer::Progress progress = player.advance(frames);
  std::string notes;
  for (const AnimationEvent* event : progress.events)
    notes += fmt::format("{}({}) ", event->name, event->text);
  return progress.ended ? notes + "end" : notes;
}

TEST(SkeletonPlayer, ChildrenInheritClockwiseTurnsScaleAndAlpha) {
  const SkeletonPlayer player(load_toy(R"({
      "slots": [{"name": "hand", "parent": "arm", "at": [10, 0], "alpha": 0.1, "bounds": false}],
      "bones": [{"name": "arm", "at": [100, 0], "angle": 60, "scale": 2, "alpha": 0.5}],
      "animations": {"a": {"frames": 1, "arm.turn": 30, "arm.move": "1 2", "arm.scale": "1.5 1",
                           "hand.alpha": "0.8"}}})"));
  const PosedSlot& hand = player.pose()[0];
  // The arm ends up at (101, 2), turned 60 + 30 = 90 degrees and scaled 2 * 1.5 = 3. The hand's 10
  // to the right thus becomes 30 downwards: (101, 32). Its keyed alpha replaces its own 0.1 and is
  // multiplied by the arm's: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(hand.transform.origin.x, 101, tolerance);
  EXPECT_NEAR(hand.transform.origin.y, 32, tolerance);
  EXPECT_DOUBLE_EQ(hand.alpha, 0.4);
  EXPECT_FALSE(hand.in_bounds);
}

TEST(SkeletonPlayer, TracksTakeTheirCourse) {
  struct Case {
    const char* track;
    double frame;
    double x;
  };
  // Without a key at 0 a track sets out from rest. A quarter of the way to 64, the default ease
  // gives 3/16 - 2/64 = 0.15625, so 10; "in" gives 1/16, so 4. An ease shapes the way to its own
  // key. With "repeat", frame 17 of an 8 frame course is frame 1. A wave takes height, period and
  // delay: frame 3 less 1 is a quarter of 8, its peak.
  for (const Case& test : std::vector<Case>{{"7", 13, 7},
                                            {"8: 64", 2, 10},
                                            {"8: 64 linear", 2, 16},
                                            {"8: 64 in", 2, 4},
                                            {"8: 64 out", 2, 28},
                                            {"8: 64 step", 7.9, 0},
                                            {"8: 64", 15, 64},
                                            {"0: 10; 4: 20; 8: 0 linear", 7, 5},
                                            {"4: 40 linear; 8: 0; repeat", 17, 10},
                                            {"wave 5 8", 6, -5},
                                            {"wave 5 8 1", 3, 5}}) {
    SkeletonPlayer player = playing(fmt::format(R"("a": {{"frames": 20, "body.x": "{}"}})", test.track));
    player.set_frame(test.frame);
    EXPECT_NEAR(body_x(player), test.x, tolerance) << test.track;
  }
}

TEST(SkeletonPlayer, LivelyEasesArriveWithoutAJumpAndOnlyBounceStaysShortOfItsKey) {
  for (const std::string ease : {"back", "spring", "bounce"}) {
    SkeletonPlayer player = playing(fmt::format(R"("a": {{"frames": 200, "body.x": "200: 100 {}"}})", ease));
    double last = 0;
    double furthest = 0;
    for (int frame = 0; frame <= 200; ++frame) {
      player.set_frame(frame);
      // The value covers 100 in 200 frames, so a change of more than 8 in one frame would show as
      // a jump. Starting from 0, this also checks the first frame.
      ASSERT_NEAR(body_x(player), last, 8) << ease << " at " << frame;
      last = body_x(player);
      furthest = std::max(furthest, last);
    }
    EXPECT_EQ(furthest > 100, ease != "bounce") << ease;
  }
}

TEST(SkeletonPlayer, EventsComeOnceInEveryLoopAndTheEndAfterThem) {
  SkeletonPlayer player = playing(R"("a": {"frames": 3, "events": "0: go; 2: say good day; 3: land"})");
  // An event on frame 0 comes with the first advance, and one on the last frame comes together
  // with the end, before the frame returns to 0. The first word is the event's name and the rest
  // its text.
  for (int loop = 0; loop < 2; ++loop) {
    EXPECT_EQ(passed(player, 1), "go() ");
    EXPECT_EQ(passed(player, 1), "say(good day) ");
    EXPECT_EQ(passed(player, 1), "land() end");
    EXPECT_EQ(player.frame(), 0);
  }
  player.set_frame(2);
  // Setting frame 2 does not bring up the event that lies on it. The advance runs over the end to
  // 0.5, yet the new loop's event on frame 0 waits for the next advance.
  EXPECT_EQ(passed(player, 1.5), "land() end");
  EXPECT_EQ(player.frame(), 0.5);
  EXPECT_EQ(passed(player, 0.5), "go() ");
}

TEST(SkeletonPlayer, CanBeHeldInItsLastPose) {
  SkeletonPlayer player = playing(R"("a": {"frames": 10, "body.x": "10: 50"})");
  // Frames beyond the end are cut to the last one, and an advance of nothing does not wrap it to 0
  // or report an end.
  player.set_frame(99);
  EXPECT_EQ(passed(player, 0), "");
  EXPECT_EQ(player.frame(), 10);
  EXPECT_EQ(body_x(player), 50);
}

TEST(SkeletonPlayer, AMissingAnimationRestsForASecond) {
  SkeletonPlayer player = playing(R"("a": {"frames": 10, "body.x": "50"})");
  player.play("missing");
  EXPECT_EQ(body_x(player), 0);
  EXPECT_EQ(passed(player, 29), "");
  EXPECT_EQ(passed(player, 1), "end");
}

TEST(SkeletonPlayer, LayersMixAndKeepTheirOwnTime) {
  SkeletonPlayer player = playing(R"(
      "walk": {"frames": 4, "with": ["face", "sway"], "body.x": "100", "body.scale": "2", "body.alpha": "0.5",
               "hat.show": "2: cap"},
      "face": {"frames": 1, "with": ["sway"], "hat.show": "bow", "body.scale": "3", "body.alpha": "0.5"},
      "sway": {"frames": 10, "body.x": "10: 10 linear"})");
  // Scales and alphas of layers multiply: 2 * 3 and 0.5 * 0.5. Until walk reaches its key on frame
  // 2, the hat comes from face.
  EXPECT_EQ(player.pose()[body].transform.x_axis.x, 6);
  EXPECT_EQ(player.pose()[body].alpha, 0.25);
  EXPECT_EQ(shown(player, hat), "bow.png");
  for (int step = 0; step < 17; ++step) player.advance(1);
  // Each layer loops by its own length: at 17, sway stands at frame 7 of 10 and walk at 1 of 4.
  // Sway is named by both walk and face but adds its 7 once. One more step brings walk to frame 2
  // and its cap.
  EXPECT_NEAR(body_x(player), 107, tolerance);
  player.advance(1);
  EXPECT_EQ(shown(player, hat), "cap.png");
}

TEST(SkeletonPlayer, AfterSetsOutFromTheEndAndHoldsTheRest) {
  SkeletonPlayer player = playing(R"(
      "lean": {"frames": 1, "body.x": "3"},
      "frown": {"frames": 1, "hat.show": "frown"},
      "go": {"frames": 10, "with": ["lean"], "body.x": "10: 40", "hat.show": "5: cap"},
      "stay": {"frames": 10, "after": "go"},
      "stay_leaning": {"frames": 10, "after": "go", "with": ["lean", "frown"]},
      "return": {"frames": 10, "after": "stay", "body.x": "10: 1 linear", "hat.show": "8: -"})");
  player.play("stay");
  // The end of "go" includes its layer: 40 + 3 = 43. Naming "lean" again in "stay_leaning" does
  // not add another 3.
  EXPECT_EQ(body_x(player), 43);
  player.play("stay_leaning");
  EXPECT_EQ(body_x(player), 43);
  EXPECT_EQ(shown(player, hat), "frown.png");
  player.play("return");
  player.set_frame(5);
  // Halfway from the inherited 43 to 1 is 22. The cap is inherited through "stay" and holds until
  // the key on frame 8.
  EXPECT_EQ(body_x(player), 22);
  EXPECT_EQ(shown(player, hat), "cap.png");
}

TEST(SkeletonPlayer, FadesFromWhatIsShownAndTurnsTheShortWay) {
  SkeletonPlayer player = playing(R"("spun": {"frames": 9, "body.x": "100", "body.turn": "340"},
                                     "still": {"frames": 9, "hat.show": "cap"})");
  player.play("still", 4);
  // A fade starts at the pose on show, but pictures change at once.
  EXPECT_EQ(body_x(player), 100);
  EXPECT_EQ(shown(player, hat), "cap.png");
  player.advance(2);
  EXPECT_EQ(body_x(player), 50);
  // A clockwise turn of 340 points to 20 degrees. The short way to 0 passes 10 at half time; the
  // long way would pass 190.
  EXPECT_NEAR(point_direction({0, 0}, player.pose()[body].transform.x_axis), 10, tolerance);

  player.play("spun", 4);
  // The new fade sets out from the half-faded 50, not from either animation's own value. An
  // advance of zero frames then ends it at once.
  EXPECT_EQ(body_x(player), 50);
  player.advance(0);
  EXPECT_EQ(body_x(player), 100);
}

TEST(SkeletonPlayer, OrderMovesASlotPastItsNeighbour) {
  // Moving the body one place up or the hat one place down gives the same order. An order changes
  // on its key and is not eased towards it.
  for (const char* track : {R"("body.order": "2: 1")", R"("hat.order": "2: -1")"}) {
    SkeletonPlayer player = playing(fmt::format(R"("a": {{"frames": 4, {}}})", track));
    player.set_frame(1.9);
    EXPECT_EQ(player.pose()[0].slot, body);
    player.set_frame(2);
    EXPECT_EQ(player.pose()[0].slot, hat);
  }
}

TEST(SkeletonPlayer, SkinsAndSlotColoursBelongToOnePlayer) {
  const auto skeleton = load_toy(R"({
      "slots": [{"name": "body", "show": "fur", "color": "#0000C8"}, {"name": "hat", "show": "cap"}],
      "skins": {"bald": {"fur": "skin", "cap": "-"}},
      "animations": {"blush": {"frames": 4, "body.color": "4: #C80000"}}})");
  SkeletonPlayer plain(skeleton);
  SkeletonPlayer dressed(skeleton);
  // An unknown skin leaves the pictures as they are.
  plain.set_skin("missing");
  plain.set_frame(2);
  EXPECT_EQ(shown(dressed, body), "fur.png");
  dressed.set_skin("bald");
  dressed.set_slot_color(body, colors::lime, 0.5);

  EXPECT_EQ(shown(dressed, body), "skin.png");
  EXPECT_EQ(shown(dressed, hat), "-");
  EXPECT_EQ(dressed.pose()[body].color, colors::lime);
  EXPECT_EQ(dressed.pose()[body].alpha, 0.5);
  EXPECT_EQ(shown(plain, body), "fur.png");
  // Halfway between (0, 0, 200) and (200, 0, 0). The colour set on the other player does not reach
  // this one.
  EXPECT_EQ(plain.pose()[body].color, Color::rgb(100, 0, 100));
}

}  // namespace
}  // namespace moss
