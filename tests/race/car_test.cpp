/*
 * Drives the race car through whole races and checks its speed, jumps, boosts, damage and
 * recoveries by counting steps. Tests first set up a race, with extra objects or ground of their
 * own where needed, and bring the car to a known place before they act. Height grows downwards, so
 * a smaller y is higher up. The last test fills a table of vehicle numbers without any game.
 */
#include "race/car/vehicle_stats.hpp"
#include "race/race_test.hpp"
#include "race/terrain/sp_road.hpp"

namespace moss {
namespace {

using Car = RaceTest;

TEST_F(Car, CruisesAtTheZoomThatTapsExpect) {
  race_on();
  drive_to(cruising_x + 3000);
  EXPECT_NEAR(speed(), 32, 1);
  EXPECT_NEAR(world_camera(world()).width() / game().view.game_width, 2, 0.05);
  EXPECT_EQ(race_fields(game()).car_pos_x, car().x);
  EXPECT_GT(car().engine_sound().pitch(), 2);
}

TEST_F(Car, JumpsOnlyFromTheGroundAndHoldsItsPoseInTheAir) {
  race_on();
  drive_to(cruising_x);
  take_sounds();
  tap_sky();
  step(21);
  // At step 21 the car is about 280 above the ground, with its jump animation held near the
  // middle.
  EXPECT_NEAR(ground_y - car().y, 280, 15);
  EXPECT_LE(car().puppet.frame(), car().puppet.frame_count() / 2 + 1);
  tap_sky();

  step_until([&] { return car().grounded; });
  EXPECT_NEAR(car().x - cruising_x, 1400, 80);
  tap_sky();
  // Three taps were made since the sounds were last taken: on the ground, in the air and at the
  // landing. Just one jump is heard.
  EXPECT_THAT(take_sounds(), testing::ElementsAre("race_sfx/snd_jump_button.ogg"));
  step_until([&] { return car().puppet.is_playing("idle_ride"); }, 15);
}

TEST_F(Car, ABoostLastsThreeSecondsUnlessASnailEndsIt) {
  race_on();
  drive_to(cruising_x);
  car().boost();
  // Stops one step short of the boost's end, to show that it lasts that long.
  step(seconds(3) - 1);
  EXPECT_GT(speed(), 50);
  EXPECT_TRUE(car().puppet.is_playing("action_fast_ride"));
  step_until([&] { return car().puppet.is_playing("idle_ride"); }, seconds(1));

  car().boost();
  car().slow();
  EXPECT_EQ(car().boost_time, 0);
  step(seconds(3) - 1);
  // Slowing lasts three seconds as well: one step before its end the motor is still weak, and the
  // next step restores it.
  EXPECT_THAT(Vec2(car().motor_torque, car().motor_speed_forward), Vec2(1500, 75));
  step();
  EXPECT_THAT(Vec2(car().motor_torque, car().motor_speed_forward), Vec2(3000, 450));
}

TEST_F(Car, DamageGreysItAndBlinksALifeAway) {
  race_on();
  car().damage();
  EXPECT_EQ(car().look.blend, colors::grey);
  // A handle turns false once its object is gone, so it can be watched safely through the
  // blinking.
  const Handle<RaceLife> icon = the<LifeController>().life_arr[4];
  EXPECT_EQ(step_until([&] { return !icon; }), 21);
  // Each wait counts from its own start. The colour returns 49 steps after the hit, 21 of which
  // have passed.
  EXPECT_EQ(step_until([&] { return car().look.blend == colors::white; }), 49 - 21);
  EXPECT_EQ(count<RaceLife>(), 4);
}

TEST_F(Car, JumpsUpThroughARoadAndDrivesOnIt) {
  ObjectRecord road = object("road", cruising_x - 1000, 170);
  road.road_tex_name = "spr_road_planks";
  road.detail_points = {{0, 0}, {6000, 0}};
  road.phy_height = 20;
  race_on({road});
  drive_to(cruising_x);
  EXPECT_NEAR(car().y, ground_y, 5) << "its body passes through";

  tap_sky();
  // The road gives way while the car rises through it and turns solid again 5 steps later, in time
  // to catch it.
  step_until([&] { return !the<SpRoad>().is_solid(); }, 10);
  EXPECT_EQ(step_until([&] { return the<SpRoad>().is_solid(); }), 5);
  // The road begins 1000 before the cruising point and is 6000 long, so the car is still on it
  // here.
  drive_to(cruising_x + 3000);
  EXPECT_NEAR(car().y, ground_y - 150, 5);
  EXPECT_TRUE(car().grounded);
}

TEST_F(Car, IsKickedAfterASecondOnItsBelly) {
  // A post under its middle, too high for the wheels to reach the ground.
  race_over({.grounds = {solid_ground({{19990, ground_y - 150}, {20020, ground_y - 150}})}});
  car().put_at({20000, ground_y - 105});
  step_until([&] { return car().ground_col; });
  // Counting starts when the belly touches. About 31 steps later an upward speed shows the kick.
  EXPECT_NEAR(step_until([&] { return car().body().speed().y < -5; }), 31, 1);
}

TEST_F(Car, HopsOverWhatBlocksIt) {
  race_over({.grounds = {solid_ground({{4400, ground_y}, {4400, ground_y - 500}})}});
  // The wall stands at 4400, so arriving at 6000 is the whole proof.
  drive_to(6000);
}

TEST_F(Car, IsPutBackWhenItFallsOutOfTheWorld) {
  race_over({}, 5000);
  step_until([&] { return car().y > ground_y + 2000; });
  step_until([&] { return car().grounded; });
  EXPECT_LT(car().x, 5000);
  EXPECT_NEAR(car().y, ground_y, 20);
}

TEST_F(Car, StopsForGoodEvenInABoost) {
  race_on();
  drive_to(cruising_x);
  car().boost();
  car().stop();
  step(10);
  EXPECT_EQ(car().front_wheel().body().angular_velocity(), 0);
  // Far longer than a boost lasts, so neither its end nor anything timed by it may start the car
  // again.
  step(seconds(10));
  EXPECT_NEAR(speed(), 0, 0.1);
}

TEST_F(Car, ThePlainKindShowsItsWheelsAndDrivesByTheArrowKeys) {
  options.os = Os::desktop;
  launch_bare();
  // Must be set between the launch and the room change, since the race room creates its car
  // through it.
  race_fields(game()).car_active = [](Game& game, Vec2 at, double depth) -> RaceCar& {
    return instance_create<RaceCar>(game, at, depth);
  };
  go_to(rm_race);
  step(seconds(2));
  RaceCar& plain = the<RaceCar>();
  EXPECT_TRUE(plain.rear_wheel().sprite());
  EXPECT_NEAR(plain.x, car_start.x, 10);

  // The key is not released, so it stays down for the next two seconds.
  input().key_down(Key::right);
  step(seconds(2));
  EXPECT_GT(plain.x, car_start.x + 200);
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());

  plain.stop_yakor_init();
  EXPECT_EQ(plain.body().shape_count(), 2);
  plain.destroy();
  step();
  // The wheels are objects of their own and must go with their car.
  EXPECT_EQ(count<CarTire>(), 0);
}

TEST(VehicleStats, FillSeventeenKeysOfAPrefix) {
  ValueMap stats{{"jeep_7", "old"}};
  create_vehicle_base(stats, "jeep", {1, 2, 3, 4, 5, 6});
  create_vehicle_level(stats, "jeep", {7, 8, 9, 10, 11});
  create_vehicle_increment(stats, "jeep", {12, 13, 14, 15, 16, 17});
  // The groups hold 6, 5 and 6 values, numbered 1 to 17 without a gap. The old text under jeep_7
  // is replaced, so the size stays at 17.
  EXPECT_EQ(stats.size(), 17);
  for (int i = 1; i <= 17; ++i) EXPECT_EQ(find_number(stats, "jeep_" + std::to_string(i)), i);
}

}  // namespace
}  // namespace moss
