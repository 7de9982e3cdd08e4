/*
 * Walks through the tutorial's steps, where one need at a time is full and an arrow and a moving
 * hand point to the furniture that relieves it. The number given to enter_house says how many
 * steps are done, so 1 opens the toilet lesson and 2 the skate. Other tests enter with an action
 * already stored, to see which ones resume and which are dropped.
 */
#include "core/hints/help_arrow.hpp"
#include "core/hints/hnd.hpp"
#include "pet_home/house_fixture.hpp"
#include "services/ads/btn_show_reward.hpp"

namespace moss {
namespace {

using Tutorial = HouseTest;

TEST_F(Tutorial, EachStepGivesOneWantAnArrowAndAHand) {
  const std::tuple<NeedKind, Furniture, Vec2> steps[]{{NeedKind::hunger, Furniture::table, {3090, 384}},
                                                      {NeedKind::toilet, Furniture::toilet, {4605, 342}},
                                                      {NeedKind::boredom, Furniture::skate, {2106, 451}},
                                                      {NeedKind::dirt, Furniture::bath, {5197, 358}},
                                                      {NeedKind::tiredness, Furniture::bed, {546, 327}}};
  int done = 0;
  for (const auto& [need, furniture, hand_end] : steps) {
    // All needs start different and none is full, so the set-up must overwrite every one. In the
    // later steps the wanted need even starts at 0.
    Needs before{1, 2, 3, 4, 5};
    if (need != NeedKind::hunger) before[need] = 0;
    enter_house(before, done++);
    Needs only_one;
    only_one[need] = full;
    EXPECT_EQ(pet().needs, only_one);
    EXPECT_EQ(the<HelpArrow>().start_position(), target(furniture).position() - Vec2(0, 40));
    step_until([&] { return count<Hnd>() > 0; }, seconds(1));
    EXPECT_EQ(the<Hnd>().start_position(), pet().position() - Vec2(0, 80));
    EXPECT_EQ(the<Hnd>().end_point, hand_end);
  }
}

TEST_F(Tutorial, TheHandComesAgainAndAgainButNotWhileThePetIsHeld) {
  enter_house({}, 1);
  const auto hand_shows = [&] { return count<Hnd>() > 0; };
  step_until(hand_shows);
  step_until(std::not_fn(hand_shows));
  // Counted from the hand's disappearance, the pause is about ten steps short of 7 seconds. After
  // the pet is let go it is the full 7 seconds, so a release starts the count anew.
  EXPECT_NEAR(step_until(hand_shows), seconds(7) - 10, 2);

  pick_up();
  // Looks after every single step, as a hand that came and went would escape a check at the end.
  for (int i = 0; i < seconds(10); ++i, step()) ASSERT_FALSE(hand_shows());
  touch_up();
  EXPECT_EQ(step_until(hand_shows), seconds(7));
}

TEST_F(Tutorial, ALessonRunsOnItsOwnTimeAndCannotBeCutOrSkipped) {
  enter_house({}, 1);
  drop_on(Furniture::toilet);
  step(10);
  tap(pet());
  EXPECT_EQ(pet().status, CharStatus::toilet);
  EXPECT_EQ(count<BtnShowReward>(), 0);
  EXPECT_EQ(count<HelpArrow>(), 0);
  // Part of the lesson's three seconds has already gone by in the steps above.
  EXPECT_NEAR(step_until([&] { return pet().needs.toilet == 0; }), seconds(3) - 6, 2);
  EXPECT_THAT(take_events("~action"), testing::IsEmpty());
}

TEST_F(Tutorial, OnlyTheOpenStepsActionStarts) {
  enter_house({}, 2);
  for (const Furniture furniture : {Furniture::bed, Furniture::pool, Furniture::toilet, Furniture::bath}) {
    carry_to({target(furniture).x, 450});
    pet().needs = {};  // As between two steps.
    touch_up();
    // The refused drop leaves the pet in its fall, still counted as held, and no action begins.
    EXPECT_EQ(pet().status, CharStatus::held);
    wait_for_status(CharStatus::idle);
  }
}

TEST_F(Tutorial, AHalfDoneLessonResumesWhereItWasAndEnds) {
  enter_house({.dirt = 4000}, 3, CharStatus::wash);
  // Washing goes on from the stored 4000; setting the lesson up again would have made dirt full.
  EXPECT_LE(pet().needs.dirt, 4000);
  EXPECT_EQ(count<HelpArrow>(), 0);
  step_until([&] { return pet().want == NeedKind::tiredness; });
}

TEST_F(Tutorial, AStoredActionThatItDoesNotAllowLeavesThePetFree) {
  for (const CharStatus stored : {CharStatus::toilet, CharStatus::trampoline, CharStatus::sleep}) {
    enter_house({.toilet = 500}, 2, stored);
    EXPECT_EQ(pet().status, CharStatus::idle);
    EXPECT_EQ(pet().want, NeedKind::boredom);
  }
}

TEST_F(Tutorial, ALessonBegunBeforeItsSetUpLeavesNoStaleArrow) {
  enter_house({}, 1, CharStatus::toilet);
  wait_for_action_end();
  // Begun straight away, before the boredom step has set up its own arrow. When the dirt step
  // comes, the single arrow must stand at the bath.
  pet().actions.start(*find_action(CharStatus::skate));
  step_until([&] { return pet().want == NeedKind::dirt; });
  EXPECT_EQ(count<HelpArrow>(), 1);
  EXPECT_EQ(the<HelpArrow>().xstart, target(Furniture::bath).x);
}

}  // namespace
}  // namespace moss
