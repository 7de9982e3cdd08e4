/*
 * Checks how needs grow with time and how the saved pet survives clock changes, damaged files and
 * restarts. The first test hands needs_after a number of seconds; others store a state, move the
 * clock and step the game or enter a room, so that needs grow by the time since the stored stamp.
 * Stamp, status and needs lie in one JSON map on the storage, which some tests spoil or rewrite to
 * see what loading makes of it.
 */
#include "pet_home/house_fixture.hpp"
#include "pet_home/needs/need_tuning.hpp"

namespace moss {
namespace {

constexpr std::string_view state_file = "ds_map_char_data0.json";

using PetNeeds = HouseTest;

TEST_F(PetNeeds, EachStatusHasItsRates) {
  launch_bare();
  const Needs before{1000, 1000, 1000, 1000, 1000};
  // The fields run hunger, toilet, dirt, tiredness, boredom. Idle adds 9, 10, 8, 4 and 40 a
  // second, so ten seconds turn 1000 into 1090, 1100 and so on. Sleep takes 50 a second off
  // tiredness, while eating keeps hunger where it was.
  const std::pair<CharStatus, Needs> after_ten_seconds[]{
      {CharStatus::idle, {1090, 1100, 1080, 1040, 1400}},
      {CharStatus::held, {1090, 1100, 1080, 1040, 1400}},
      {CharStatus::in_kitchen, {1000, 1260, 1180, 1120, 1640}},
      {CharStatus::sleep, {1240, 1260, 1180, 500, 1640}},
      {CharStatus::wash, {1240, 1260, 0, 1120, 1640}},
      {CharStatus::toilet, {1240, 0, 1180, 1120, 1640}},
      {CharStatus::pool, {1340, 1210, 1240, 1200, 0}},
  };
  for (const auto& [status, after] : after_ten_seconds) {
    EXPECT_EQ(needs_after(before, status, 10, need_rates(game())), after) << static_cast<int>(status);
  }
  // Even with no time passed the values are put in order: 20000 is cut to full, 0.6 rounds to 1
  // and -5 rises to 0.
  EXPECT_EQ(needs_after({20000, 0.6, -5, 0, 0}, CharStatus::idle, 0, need_rates(game())),
            (Needs{full, 1, 0, 0, 0}));
}

TEST_F(PetNeeds, StandStillDuringTheTutorialAndNoTimeIsMadeUpAfterIt) {
  launch_bare();
  PetState state;
  state.char_map_data_load(game());
  pass_time(3600);
  state.char_map_data_update(game());
  // From here on needs may grow, but this first update must not charge the hour that passed during
  // the tutorial.
  set_stored("tutor_checkpoint_5_sleep", 1);
  state.char_map_data_update(game());
  EXPECT_EQ(state.needs, Needs{});
}

// Hunger grows by 9 a second.
TEST_F(PetNeeds, TimeThatTheClockGivesBackIsNotLivedTwice) {
  enter_house({.hunger = 5000});
  pass_time(-3600);
  step();
  EXPECT_EQ(pet().needs.hunger, 5000);
  step(seconds(10));
  EXPECT_EQ(pet().needs.hunger, 5090) << "set back for good, the clock still lets the pet live on";
  // This only undoes the jump back. Twenty stepped seconds make 180 hunger in all, where charging
  // the hour would add another 32400.
  pass_time(3600);
  step(seconds(10));
  EXPECT_EQ(pet().needs.hunger, 5180) << "put right";

  come_back_after(-3600);
  EXPECT_EQ(pet().needs.hunger, 5180);
  pass_time(3601);
  step();
  EXPECT_NEAR(pet().needs.hunger, 5189, 9) << "put right while the game was closed";
}

TEST_F(PetNeeds, AClockOnceFarAheadLetsThePetLiveOnOncePutRight) {
  // The long long factor comes first because the product, 3153600000, does not fit a 32-bit int.
  constexpr Timestamp century = 100LL * 365 * 24 * 3600;
  enter_house();
  go_to(rm_bare);
  // Saved while another room is open, so that going back to the house loads this state.
  save_char_state(game(), {host().clock().now() + century, CharStatus::idle, {.hunger = 5000}});
  go_to(rm_house);
  const double hunger = pet().needs.hunger;
  EXPECT_NEAR(hunger, 5000, 9) << "the century is not lived";
  come_back_after(100);
  EXPECT_EQ(pet().needs.hunger, hunger + 900) << "grown while the game was closed";
}

TEST_F(PetNeeds, ADateWrittenInAnotherTimeZoneMeansTheSameMoment) {
  launch_bare();
  const Timestamp stamp = load_char_state(game()).stamp;
  ValueMap file = *storage().load_map(state_file);
  // Noon at offset 0 becomes 7 o'clock at five hours behind, which is noon again.
  file["hour"] = *find_number(file, "hour") - 5;
  file["utc_offset"] = -5 * 3600.0;
  storage().save_map(state_file, file);
  EXPECT_EQ(load_char_state(game()).stamp, stamp);
}

TEST_F(PetNeeds, AnUnusableFileIsKeptAndThePetStartsAfresh) {
  launch_bare();
  save_char_state(game(), {host().clock().now(), CharStatus::pool, {.dirt = 7}});
  const ValueMap sound = *storage().load_map(state_file);
  const auto spoiled = [&](const std::string& key, const Value& value) {
    ValueMap file = sound;
    file[key] = value;
    // The map is captured by copy, as the local one is gone when the damage is done.
    return [this, file] { storage().save_map(state_file, file); };
  };
  const std::function<void()> damages[]{[&] { storage().write(state_file, "{"); }, spoiled("hunger", "much"),
                                        spoiled("year", 1e18)};
  const std::string kept = std::string(state_file) + ".damaged";
  for (const auto& damage : damages) {
    // Without this the copy kept from the damage before would satisfy the check below.
    storage().remove(kept);
    damage();
    EXPECT_EQ(load_char_state(game()), (CharState{host().clock().now(), CharStatus::idle, {}}));
    EXPECT_TRUE(storage().exists(kept));
    EXPECT_TRUE(storage().load_map(state_file));
  }
}

TEST_F(PetNeeds, FinishedRacesRelieveBoredomOnce) {
  set_stored("races_count", 1);
  enter_house({.boredom = 9000});
  EXPECT_EQ(pet().needs.boredom, 4000);
  go_to(rm_house);
  // A second relief would push boredom to 0; the tolerance is two idle seconds at 40 each.
  EXPECT_NEAR(pet().needs.boredom, 4000, 80);
}

TEST_F(PetNeeds, AnIdleHouseWritesAtMostTwiceASecond) {
  enter_house({.hunger = full});
  set_stored("dirt_start_val", 1500);
  for (int second = 0; second < 20; ++second) {
    const int before = storage().disk_writes();
    step(seconds(1));
    EXPECT_LE(storage().disk_writes() - before, 2);
  }
}

}  // namespace
}  // namespace moss
