/*
 * Drops a ball onto a floor under a small physics world and checks speeds, contacts and joints in
 * units and steps. The fixture owns the world and two things, each of which holds its body, and a
 * test builds the bodies it needs before stepping. Contact handlers passed in with a body's role
 * run during those steps and record what met. The y axis points down, so a ball above the floor at
 * 0 has a negative y.
 */
#include "runtime/physics/physics.hpp"

#include <gtest/gtest.h>

#include "runtime/physics/wheel_joint.hpp"
#include "runtime/world/instance.hpp"

namespace moss {
namespace {

constexpr BodyKinds ball_kind = 1;
constexpr BodyKinds floor_kind = 2;

struct Thing : Instance {
  explicit Thing(Vec2 at) { move_to(at); }
  std::unique_ptr<Body> body;
};

class RigidBodies : public testing::Test {
 protected:
  void make_ball(Vec2 at, int group, ContactRole role = {.kind = ball_kind}) {
    // The thing is moved before its body is built from it. A body left from an earlier case is
    // replaced.
    ball.move_to(at);
    ball.body = std::make_unique<Body>(physics, ball, Motion::dynamic, std::move(role));
    ball.body->bind({Circle{10}, {.density = 1, .collision_group = group}});
  }
  void make_floor(Material material, ContactRole role = {.kind = floor_kind}) {
    floor.body = std::make_unique<Body>(physics, floor, Motion::fixed, std::move(role));
    floor.body->bind({Chain{{{-100, 0}, {100, 0}}}, material});
  }
  void step(int count) {
    for (int i = 0; i < count; ++i) physics.step();
  }

  // Declared before the things, so that it is destroyed after their bodies, which were built on
  // it.
  Physics physics{{.metres_per_unit = 0.02, .gravity = {0, 1}, .sub_steps = 2}};
  Thing ball{{0, 0}};
  Thing floor{{0, 0}};
};

TEST_F(RigidBodies, FallInUnitsAndStepsUnlessPaused) {
  make_ball({0, 0}, 0);
  step(10);
  EXPECT_NEAR(ball.body->speed().y, 10, 0.01);
  // Each half step adds 0.5 to the speed and then moves by half of it, so 20 of them cover 0.25 *
  // (1 + 2 + ... + 20) = 52.5. A single step per frame would give 55.
  EXPECT_NEAR(ball.y, 52.5, 0.1);

  physics.paused = true;
  step(10);
  EXPECT_NEAR(ball.y, 52.5, 0.1);
}

TEST_F(RigidBodies, MeetInOnePositiveGroupOrWhereEitherHandlesTheOther) {
  const struct {
    int ball_group, floor_group;
    BodyKinds ball_handles, floor_handles;
    bool meet;
  } cases[]{
      {1, 1, 0, 0, true},          {0, 0, 0, 0, false},        {1, 2, 0, 0, false},
      {1, 2, floor_kind, 0, true}, {1, 2, 0, ball_kind, true}, {0, 0, ball_kind, floor_kind, false},
  };
  // Group 0 matches nothing, not even another 0. In the last case each body handles its own kind
  // rather than the other's, which does not count either.
  for (const auto& test : cases) {
    make_ball({0, -50}, test.ball_group, {.kind = ball_kind, .handles = test.ball_handles});
    make_floor({.collision_group = test.floor_group}, {.kind = floor_kind, .handles = test.floor_handles});
    step(30);
    // In 30 steps a free ball falls about 457 units and ends far below the floor, while a stopped
    // one rests above it.
    EXPECT_EQ(ball.y < 0, test.meet) << "case " << &test - cases;
  }
}

TEST_F(RigidBodies, AChainStopsWhatComesFromBelowUnlessItIsOneWay) {
  for (const bool one_way : {false, true}) {
    std::vector<double> pushes;
    make_ball({0, 40}, 1, {.handles = floor_kind, .on_contact = [&](const Contact& contact) {
                             pushes.push_back(contact.normal.y);
                           }});
    make_floor({.collision_group = 1, .one_way = one_way});
    ball.body->set_speed({0, -20});
    step(60);

    ASSERT_FALSE(pushes.empty());
    // The first push points down in both cases, so a one-way chain reports the ball even while
    // letting it through. The ball then falls back from above, and the last push points up.
    EXPECT_GT(pushes.front(), 0);
    EXPECT_EQ(ball.y < 0, one_way);
    EXPECT_EQ(pushes.back() < 0, one_way);
  }
}

TEST_F(RigidBodies, ASensorThatItsHandlerRemovesReportsOnceAndStopsNothing) {
  int reports = 0;
  make_ball({0, -30}, 0);
  // The handler goes on using its captures after it has destroyed the body it was given to, so it
  // has to stay alive until it returns.
  make_floor({.sensor = true}, {.handles = ball_kind, .on_contact = [&](const Contact& contact) {
                                  floor.body.reset();
                                  EXPECT_EQ(&contact.other, &ball);
                                  ++reports;
                                }});
  step(20);
  EXPECT_EQ(reports, 1);
  EXPECT_NEAR(ball.body->speed().y, 20, 0.01);
}

TEST_F(RigidBodies, ShapesWithoutExtentAreLeftOut) {
  make_floor({});
  floor.body->bind({Polygon{{{0, 0}, {5, 0}, {10, 0}}}});
  floor.body->bind({Polygon::box(Vec2{0, 50})});
  floor.body->bind({Chain{{{3, 3}, {3, 3}}, true}});
  floor.body->bind({Chain{{}, true}});
  // Just the chain from make_floor counts: a flat polygon, a box without size, a chain of
  // coinciding points and an empty chain add no shape.
  EXPECT_EQ(floor.body->shape_count(), 1);
}

TEST_F(RigidBodies, AJointTurnsItsWheelAndMayOutliveIt) {
  make_floor({});
  make_ball({0, 50}, 0);
  WheelJoint joint(*floor.body, *ball.body, {});
  joint.set_max_motor_torque(100);
  joint.run_motor(std::numbers::pi);
  step(15);
  // The motor takes radians a second and the body answers in degrees. Fifteen steps are half a
  // second, hence a quarter turn; look.angle counts the other way round, hence -90.
  EXPECT_NEAR(ball.body->angular_velocity(), 180, 0.1);
  EXPECT_NEAR(ball.look.angle, -90, 1);

  ball.body.reset();
  // The joint's wheel is gone by now, and neither the motor call nor the step may touch it.
  joint.run_motor(1);
  step(1);
}

}  // namespace
}  // namespace moss
