/*
 * Taps the decor of the house and checks how each piece moves through its cycle of states:
 * animation, sound, stored state, and the moment it accepts the next tap. Tests start from a
 * stored state, through enter_with or set_stored, or from a fresh house, and tap_decor returns the
 * sounds that one tap started. come_back restarts the game, so what is seen after it must have
 * come from storage.
 */
#include "pet_home/decor/bedroom_decor.hpp"
#include "pet_home/decor_fixture.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Decor : public DecorTest {
 public:
  // Stores before entering, because the decor takes up its saved state as the house is built.
  void enter_with(std::string_view key, const std::string& saved) {
    set_stored(key, Value(saved));
    enter_house();
  }
  // A part of the name is enough, so the folder and extension can be left out.
  bool is_sounding(std::string_view part) {
    return world().find<Fsnd>([&](Fsnd& player) { return player.name.find(part) != std::string::npos; });
  }
};

TEST_F(Decor, EverythingThatTheCatalogueNamesIsPackaged) {
  launch_bare();
  for (const DecorKind& kind : decor_catalogue()) {
    SCOPED_TRACE(kind.name);
    Puppet puppet;
    puppet.bind(loadSprite(game(), kind.skeleton, kind.skeleton), game().missing_assets);
    // Stops at the first skeleton that does not load, since there is nothing to play on it.
    ASSERT_TRUE(puppet);
    if (!kind.traits.default_skin.empty()) puppet.set_skin(kind.traits.default_skin);
    for (const DecorState& state : kind.cycle) {
      puppet.play(state.animation);
      if (!state.idle.empty()) puppet.play(state.idle);
      // Asking for the sound is enough to have it looked up; the player is destroyed at once.
      if (!state.sound.empty()) sndPlay(game(), kind.sound_file(state.sound)).destroy();
    }
  }
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(Decor, AStateThatIsNotInTheCycleCountsAsNeverTapped) {
  // Three kinds of unusable state: a number where a text belongs, a sweeping animation as the
  // soil, and a name beyond the end of the cycle.
  set_stored("bag1", 3);
  set_stored("ground_anim_spawned", Value("scoop_1"));
  enter_with("bake", "oven_cook_99");
  EXPECT_EQ(count<Ground>(), 0);
  EXPECT_EQ(shown("Bag1"), "blue_0");
  EXPECT_EQ(decor("Bake").puppet.frame(), 0);

  EXPECT_THAT(tap_decor("Bake"), ElementsAre("bake_change"));
  // The first tap leads to the first state of the cycle, not to one after the unknown state.
  EXPECT_EQ(stored_text("bake"), "oven_cook_1");
}

TEST_F(Decor, IgnoresTapsWhileItPlaysUnlessItRearms) {
  enter_house();
  tap_decor("Bag1");
  step(15);
  // The finger goes down while the bag is still playing and is lifted once it accepts taps again.
  // Such a press does not count, so the stored state stays at blue_0.
  touch_down(reach("Bag1"));
  wait_for("Bag1");
  touch_up();
  EXPECT_EQ(stored_text("bag1"), "blue_0");

  tap_decor("Bag2");
  // This one accepts a tap after ten steps, without waiting for its animation to end.
  EXPECT_EQ(wait_for("Bag2"), 10);
  EXPECT_THAT(tap_decor("Bag2"), ElementsAre("bag_change"));
  EXPECT_EQ(shown("Bag2"), "green_1");
}

TEST_F(Decor, AFingerThatSlidesAwayStillTapsAndTwoFingersTapOnce) {
  enter_house();
  const Vec2 books = reach("Books");
  drag(books, books + Vec2{300, 100});
  EXPECT_EQ(stored_text("books"), "books_jump_1");

  wait_for("Books");
  const Vec2 again = reach("Books");
  touch_down(again, 0);
  touch_down(again, 1);
  // Lifting the first finger does nothing while the second is still down; the tap comes with the
  // last one.
  touch_up(0);
  EXPECT_EQ(stored_text("books"), "books_jump_1");
  touch_up(1);
  EXPECT_EQ(stored_text("books"), "books_jump_2");
}

TEST_F(Decor, ASoundingStateCutsThePreviousSoundAndASilentOneDoesNot) {
  enter_house();
  pet().destroy();  // Its voice would cut every sound.
  tap_decor("Cran");
  wait_for("Cran");
  ASSERT_TRUE(is_sounding("cran_open_1"));
  tap_decor("Cran");
  EXPECT_FALSE(is_sounding("cran_open_1"));

  wait_for("Cran");
  // The third state has no sound of its own, so the one from the second tap goes on.
  EXPECT_THAT(tap_decor("Cran"), IsEmpty());
  EXPECT_TRUE(is_sounding("cran_open_2"));
}

TEST_F(Decor, SomeIdlesPlayOnceBeforeTheNextTap) {
  enter_with("pot", "pot_lid_1");
  for (const auto& [name, idle, waits] :
       {std::tuple{"Pot", "pot_lid_2_idle", false}, {"Radio", "radio_dance_idle", true}}) {
    tap_decor(name);
    const Puppet& puppet = decor(name).puppet;
    const std::string_view awaited = idle;
    step_until([&] { return puppet.is_playing(awaited); });
    // The pot accepts a tap as soon as its idle starts, hence 0 steps; the radio first plays its
    // idle through once.
    EXPECT_EQ(wait_for(name), waits ? puppet.frame_count() : 0) << name;
  }
}

TEST_F(Decor, RainGoesOnWithThunderAtRandom) {
  enter_with("window", "action_3");
  EXPECT_THAT(tap_decor("Window"), ElementsAre("window_rain"));
  // The rain switches between its two idles by itself. Thunder comes with idle_2, and the stored
  // state remains action_4 throughout.
  step_until([&] { return shown("Window") == "idle_2"; });
  EXPECT_THAT(take_decor_sounds(), ElementsAre("window_grom"));
  EXPECT_TRUE(decor("Window").can_tap);

  step_until([&] { return shown("Window") == "idle_1"; });
  EXPECT_EQ(stored_text("window"), "action_4");
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(Decor, TheSaucesFinishTheirTrickBeforeTheNextTap) {
  enter_with("sauses", "sauses_move_3");
  tap_decor("Sauses");
  step_until([&] { return shown("Sauses") == "sauses_move_5"; });
  wait_for("Sauses");
  // One tap runs on from move_5 into move_6 and rests on its last frame. The next tap ends at the
  // first frame of move_1, back at the start.
  EXPECT_EQ(shown("Sauses"), "sauses_move_6");
  EXPECT_EQ(decor("Sauses").puppet.frame(), decor("Sauses").puppet.frame_count());

  tap_decor("Sauses");
  wait_for("Sauses");
  EXPECT_EQ(shown("Sauses"), "sauses_move_1");
  EXPECT_EQ(decor("Sauses").puppet.frame(), 0);
}

TEST_F(Decor, TheBlendersJuiceChangesAtTheEndOfEachBlending) {
  enter_house();
  std::string juice = "yellow";
  for (const char* next : {"pink", "green", "blue", "yellow"}) {
    tap_decor("Blender");
    wait_for("Blender");
    // The second tap starts from the blender's next state. The old juice is still shown while it
    // blends, and the new one is stored by the time it ends.
    tap_decor("Blender");
    EXPECT_EQ(decor("Blender").puppet.skin(), juice);
    wait_for("Blender");
    EXPECT_EQ(decor("Blender").puppet.frame(), 35);
    EXPECT_EQ(stored_text("blender_inner_skin"), next);
    EXPECT_THAT(game().missing_assets, IsEmpty());

    juice = next;
    // After the restart the skin can only come from storage, so each round also proves that the
    // previous juice was kept.
    come_back();
  }
}

TEST_F(Decor, NewSoilReplacesTheOldAndATapSweepsItUp) {
  set_stored("ground_anim_spawned", Value("flower_1_down"));
  enter_with("flower_bed", "flower_1_up");
  EXPECT_THAT(tap_decor("Flowerbed"), ElementsAre("ground_pour_out", "flower_down"));
  // The new soil is stored at the tap, but its instance takes nine more steps to become the only
  // one.
  EXPECT_EQ(stored_text("ground_anim_spawned"), "flower_2_down");
  EXPECT_EQ(step_until([&] { return count<Ground>() == 1; }), 9);

  come_back();
  EXPECT_EQ(shown("Ground"), "flower_2_down");
  EXPECT_THAT(tap_decor("Ground"), ElementsAre("ground_sweep"));
  // The sweep carries the number of the soil it removes: flower_2_down goes with scoop_2.
  EXPECT_EQ(shown("Ground"), "scoop_2");
  step_until([&] { return count<Ground>() == 0; });
  EXPECT_THAT(game().missing_assets, IsEmpty());

  come_back();
  EXPECT_EQ(count<Ground>(), 0);
  EXPECT_EQ(shown("Flowerbed"), "flower_2_down");
}

TEST_F(Decor, ATapOnFadingSoilSweepsTheNewSoil) {
  set_stored("ground_anim_spawned", Value("flower_2_down"));
  enter_with("flower_bed", "flower_2_up");
  tap_decor("Flowerbed");
  // The old flower_2_down is still fading when this tap lands. scoop_3 shows that the tap reached
  // the soil just poured.
  tap_decor("Ground");
  EXPECT_EQ(shown("Ground"), "scoop_3");
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(Decor, TheChristmasTreeStandsInForTheFlowerbedAndItsSoil) {
  set_stored("ground_anim_spawned", Value("flower_1_down"));
  enter_with("flower_bed", "flower_1_down");
  come_back(true);
  EXPECT_EQ(count<Flowerbed>() + count<Ground>(), 0);
  EXPECT_EQ(decor("Xmas").puppet.speed, 1);

  // The flowerbed and soil were only absent, not reset: their stored states return unchanged.
  come_back(false);
  EXPECT_EQ(count<Xmas>(), 0);
  EXPECT_EQ(shown("Flowerbed"), "flower_1_down");
  EXPECT_EQ(shown("Ground"), "flower_1_down");
}

TEST_F(Decor, TheTowelAndTheTapStandInFrontOfTheWashingPetButLeaveItsPressesAlone) {
  enter_house({.dirt = full});
  // A larger depth is farther back, so all decor starts behind the pet.
  for (const InteracParent& one : world().all<InteracParent>()) EXPECT_GT(one.depth, pet().depth);

  drop_on(Furniture::bath);
  step(seconds(2));
  EXPECT_EQ(decor("Towelghost").depth, pet().depth - 2);
  EXPECT_EQ(decor("Cran").depth, pet().depth - 1);
  EXPECT_EQ(decor("Bubblesoap").depth, 99);
  // Being in front, they would take the pet's presses wherever their boxes overlapped its own.
  EXPECT_FALSE(decor("Cran").bbox().overlaps(pet().bbox()));
  EXPECT_FALSE(decor("Towelghost").bbox().overlaps(pet().bbox()));

  // Leaves almost nothing to wash, so the action ends soon and the decor can return to its old
  // depths.
  pet().needs[NeedKind::dirt] = 1;
  wait_for_action_end();
  EXPECT_EQ(decor("Towelghost").depth, 100);
  EXPECT_EQ(decor("Cran").depth, 101);
}

}  // namespace
}  // namespace moss
