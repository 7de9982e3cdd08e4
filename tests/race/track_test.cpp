/*
 * Drives the car along flat courses of chosen objects and checks what each object does to the car,
 * the lives, the tickets and the sounds. A test lays out records, waits out the countdown, drives
 * to a known x and then compares the state. Objects may vanish while the race steps, so those
 * watched over time are held by handles. Sounds are collected until they are taken, which is why
 * tests empty the list just before the part they measure.
 */
#include "race/hud/ticket_counter.hpp"
#include "race/race_test.hpp"
#include "race/terrain/race_spr.hpp"
#include "race/track/obstacles.hpp"
#include "race/track/pickups.hpp"
#include "race/track/props.hpp"
#include "race/track/tappables.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Track = RaceTest;

// The expected outcome of one collision. Leaving out the last field means that the object must be
// gone in the end, and an empty sound means that none may be played.
struct Encounter {
  std::string kind;
  int lives_lost;
  double push;  ///< In units a step that the whole car loses, roughly.
  std::string sound;
  std::string at_once;               ///< The animation after the hit.
  std::optional<std::string> later;  ///< The one in which it stays; none when it goes.
};

// GoogleTest finds this by its argument's type when it prints a parameter, so it has to stay in
// the same namespace as the struct.
void PrintTo(const Encounter& encounter, std::ostream* out) {
  *out << encounter.kind;
}

class DrivingInto : public RaceTest, public testing::WithParamInterface<Encounter> {};

TEST_P(DrivingInto, ActsOnce) {
  const Encounter& expected = GetParam();
  race_on({object(expected.kind, cruising_x)});
  const Handle<TrackObject> thing = the<TrackObject>();
  ASSERT_TRUE(thing->binded);
  // Stops 300 units short, so that the speed is measured and earlier sounds are dropped before the
  // object can act.
  drive_to(cruising_x - 300);
  const double before = speed();
  take_sounds();

  // The hit shows in one of two ways: the object lets go of its binding, or its alpha rises above
  // 1.
  step_until([&] { return !thing->binded || thing->look.alpha > 1; });
  EXPECT_EQ(thing->puppet.animation(), expected.at_once);
  EXPECT_NEAR(before - speed(), expected.push, 0.5);

  // Six more steps' worth of seconds would show a second effect: one life, one sound at the most,
  // and the final animation or an empty handle.
  step(seconds(6));
  EXPECT_EQ(lives(), 5 - expected.lives_lost);
  EXPECT_EQ(thing ? std::optional(thing->puppet.animation()) : std::nullopt, expected.later);
  EXPECT_EQ(take_sounds(), expected.sound.empty() ? std::vector<std::string>{}
                                                  : std::vector{"race_sfx/" + expected.sound + ".ogg"});
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Track, DrivingInto,
                         testing::Values(Encounter{"lava", 1, 1.5, "snd_lava", "obst_lava", "idle"},
                                         Encounter{"plant", 1, 10.6, "snd_plant", "obst_flycatcher"},
                                         Encounter{"lego", 1, 10.6, "snd_lego", "obst_lego"},
                                         Encounter{"snail", 0, 7.6, "snd_snail"},
                                         Encounter{"speed", 0, 0, "snd_nitro"},
                                         Encounter{"luja", 0, 0, "", "action", "idle"},
                                         Encounter{"hvorost", 0, 4.5, "", "action"},
                                         Encounter{"conus", 0, 4.5, "snd_konus", "action", "idle_2"},
                                         Encounter{"ufo", 0, 0, "", "broken_falling"}),
                         [](const auto& test) { return test.param.kind; });

TEST_F(Track, WhatWasJumpedOrStartedBehindIsHarmless) {
  // The car starts on top of the plant, and the lava at 9700 is jumped from 9000. Put back to
  // 9500, the car then drives through the lava on the ground, and neither may cost a life.
  race_on({object("plant", car_start.x), object("lava", cruising_x + 700)});
  drive_to(cruising_x);
  tap_sky();
  drive_to(cruising_x + 800);
  EXPECT_TRUE(the<SpLava>().bol);

  car().put_at({cruising_x + 500, ground_y});
  drive_to(cruising_x + 1000);
  EXPECT_EQ(lives(), 5);
}

TEST_F(Track, OnlyTheUfoFeelsTheCarsBody) {
  // Both hang at the same place, 150 above the ground: high enough for the car to miss the ticket,
  // yet within reach for the ufo.
  race_on({object("ufo", cruising_x, 150), object("ticket", cruising_x, 150)});
  drive_to(cruising_x + 200);
  EXPECT_TRUE(the<SpUfo>().puppet.is_playing("broken_falling"));
  EXPECT_EQ(count<SpTicket>(), 1);
}

// A chance of zero drops the object itself, but its nested records are still spawned.
TEST_F(Track, AUfoWithoutAChanceLeavesOnlyWhatIsNestedInIt) {
  ObjectRecord ufo = object("ufo", cruising_x);
  ufo.procent_to_spawn = 0;
  ufo.objects.push_back(object("ticket", 0));
  race_on({ufo});
  EXPECT_EQ(count<SpUfo>(), 0);
  EXPECT_EQ(count<SpTicket>(), 1);
}

TEST_F(Track, ABoxIsShovedAlong) {
  race_on({object("box", cruising_x, 46)});
  drive_to(cruising_x + 500);
  EXPECT_GT(the<SpBox>().x, cruising_x + 300);
  // With y growing downwards, this says that the box has not sunk into the ground.
  EXPECT_LT(the<SpBox>().y, ground_y);
}

TEST_F(Track, ATicketCountsAtOnceAndShowsWhenItHasFlownIn) {
  race_on({object("ticket", cruising_x), object("ticket", cruising_x + 2000)});
  step_until([&] { return stored("tickets") == 1; });
  EXPECT_EQ(the<TicketCounter>().ticket_counter, 0);
  step(15);
  EXPECT_EQ(the<TicketCounter>().ticket_counter, 1);

  // With no counter left to fly to, the second ticket must still be stored and then go away.
  the<TicketCounter>().destroy();
  drive_to(cruising_x + 2200);
  EXPECT_EQ(stored("tickets"), 2);
  EXPECT_EQ(count<SpTicket>(), 0);
}

TEST_F(Track, APickupDoesNotWaitForTheDisk) {
  race_on({object("ticket", cruising_x)});
  // The count rises in the stored values while the file stays as it was, so collecting a ticket
  // does not write it at that moment.
  const std::optional<std::string> saved = storage().read("setting.json");
  step_until([&] { return stored("tickets") == 1; });
  EXPECT_EQ(storage().read("setting.json"), saved);
}

class TappingAt : public RaceTest, public testing::WithParamInterface<Size> {};

TEST_P(TappingAt, CruisingSpeedSetsOffWhatIsSeenAndOnlyThenJumps) {
  options.size = GetParam();
  constexpr double far = cruising_x + 4000;
  race_on({object("ballons", far, 155), object("cannon", far + 3000, 100),
           object("luja_craski", far + 6000, 60)});
  // Driving runs whole steps, which free what has gone, so the walk must not span them.
  std::vector<Handle<Tappable>> things;
  for (Tappable& thing : world().all<Tappable>()) things.emplace_back(thing);
  for (const Handle<Tappable>& handle : things) {
    ASSERT_TRUE(handle);
    Tappable& thing = *handle;
    drive_to(thing.x - 1000);
    take_sounds();
    // The world camera and the drawn view can differ, so the object's position is converted to the
    // place where it is seen. The car still being grounded shows that the tap was used up by the
    // object and did not become a jump.
    tap(as_seen(thing.position()));
    EXPECT_TRUE(thing.md) << thing.type_name();
    EXPECT_THAT(take_sounds(), testing::SizeIs(1));
    EXPECT_TRUE(car().grounded);
  }
  // This one has already been set off, so a second tap on it falls through to the jump.
  tap(as_seen(the<SpLujaCraski>().position()));
  EXPECT_THAT(take_sounds(), ElementsAre("race_sfx/snd_jump_button.ogg"));

  step(seconds(3));
  EXPECT_EQ(count<SpBallons>(), 0);
  EXPECT_EQ(the<SpCannon>().puppet.frame(), 0);
  EXPECT_EQ(the<SpLujaCraski>().puppet.frame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, TappingAt,
                         testing::Values(Size{1024, 768}, Size{1280, 720}, Size{1600, 720}));

TEST_F(Track, TriggersSetOffWhatTheyAreNestedIn) {
  // Takes a place in the world and stores it relative to the parent: at 7000 inside a cannon at
  // 9000, the local x is -2000.
  const auto trigger_at = [](double x, const LevelData& parent) {
    ObjectRecord trigger = object("trigger", 0);
    trigger.xscale = trigger.yscale = 100;
    place_record(trigger, parent, Vec2{x, ground_y - 100} - parent.world_pos);
    return trigger;
  };
  ObjectRecord cannon = object("cannon", 9000);
  // The reference points into the cannon's own list, so nothing may be added to that list while it
  // is in use, and the nesting must be complete before the cannon is copied into the course.
  ObjectRecord& outer = cannon.objects.emplace_back(trigger_at(7000, cannon));
  outer.objects.push_back(trigger_at(6000, outer));
  race_on({trigger_at(5000, {}), cannon});
  take_sounds();

  drive_to(5800);
  EXPECT_EQ(count<SpTrigger>(), 2);
  EXPECT_FALSE(the<SpCannon>().md);
  drive_to(6800);
  // The inner trigger at 6000 sets off the cannon through the outer one, which itself stays until
  // the car reaches 7000. The single cannon sound at the end shows that this second trigger does
  // not fire it again.
  EXPECT_EQ(count<SpTrigger>(), 1);
  EXPECT_TRUE(the<SpCannon>().md);
  drive_to(7800);
  EXPECT_EQ(count<SpTrigger>(), 0);
  EXPECT_THAT(take_sounds(), ElementsAre("race_sfx/snd_cannon.ogg"));
}

TEST_F(Track, AHangingPictureKeepsToTheTopOfAViewThatLooksHigher) {
  options.size = {1024, 675};
  enter_race();
  world().destroy_all<LevelPiece>();
  SpriteRecord bunting = decor_record("race/decor/meadow_bunting.png");
  bunting.view_y_adder = true;
  spawn({.sprites = {bunting}});
  const RaceSpr& picture = the<RaceSpr>();
  EXPECT_NEAR(picture.y, -100, 0.01);

  // The view's top at -500 lies above the picture, which is drawn half its height below that edge.
  // With the top at 0 it keeps its own y of -100, so a view can lift the picture but not lower it.
  world_camera(world()) = Rect::at({0, -500}, {100, 100});
  EXPECT_EQ(picture.shown_at().y, -500 + picture.sprite()->height() / 2);
  world_camera(world()) = Rect::at({0, 0}, {100, 100});
  EXPECT_EQ(picture.shown_at().y, picture.y);
}

}  // namespace
}  // namespace moss
