/*
 * Plays the hatching room from the first tap to the house, and checks the egg's animations against
 * the events, sounds and sign that go with them. A strike counts once the egg has reached its
 * waiting animation, so the tests wait for that by name before they tap.
 */
#include "pet_home/hatching/bubble_help.hpp"
#include "pet_home/hatching/egg.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Hatching : public GameTest {
 protected:
  void wait_for_egg(std::string_view animation) {
    step_until([&] { return the<Egg>().puppet.is_playing(animation); });
  }

  // Drops the events collected so far, so that the result holds just what this tap caused.
  std::vector<std::string> events_of_tap(Vec2 point) {
    take_events();
    tap(point);
    return take_events(" egg ");
  }
};

TEST_F(Hatching, FourStrikesHatchThePetAndOtherTapsDoNothing) {
  launch_in(rm_hatching);
  EXPECT_TRUE(game().globals.anal_egg_bulo);
  EXPECT_THAT(take_events(" egg "), ElementsAre("other ~session_start egg enter 1"));
  EXPECT_EQ(the<BubbleHelp>().puppet.frame(), 0);

  int strike = 0;
  // One waiting animation per strike: the first strike needs "egg_twitch_2", the fourth "idle_3".
  // A tap before it is reported as tap_egg but does not count as a strike.
  for (const char* waiting : {"egg_twitch_2", "idle_1", "idle_2", "idle_3"}) {
    const std::string number = std::to_string(++strike);
    EXPECT_THAT(events_of_tap(screen_centre), ElementsAre(HasSubstr(" tap_egg "))) << "too early";
    wait_for_egg(waiting);
    EXPECT_THAT(events_of_tap({338, 288}), ElementsAre(HasSubstr(" tap_not_egg ")));

    take_sounds();
    EXPECT_THAT(events_of_tap({342, 90}),
                ElementsAre(HasSubstr(" strike_egg_" + number), HasSubstr(" tap_egg ")));
    EXPECT_THAT(take_sounds(), ElementsAre(EndsWith("hatching_" + number + ".ogg")));
    EXPECT_EQ(the<BubbleHelp>().puppet.is_playing("need_hide"), strike == 4);
  }

  // Stops ten steps short of the last animation's length: the sign has faded by then, but the pet
  // is not yet marked as hatched.
  step(the<Egg>().puppet.frame_count() - 10);
  EXPECT_FALSE(is_hatched(game()));
  EXPECT_EQ(the<BubbleHelp>().look.alpha, 0);
  EXPECT_THAT(game().missing_assets, IsEmpty());
  wait_for_room(rm_house);
  EXPECT_TRUE(is_hatched(game()));
}

TEST_F(Hatching, AnUntouchedEggKeepsCallingUnderItsSign) {
  launch_in(rm_hatching);
  wait_for_egg("egg_twitch_2");
  take_sounds();
  // The sound of the first round was taken away above, so two further rounds give exactly two
  // calls.
  step(2 * the<Egg>().puppet.frame_count());
  EXPECT_THAT(take_sounds(), ElementsAre(EndsWith("egg_twitch_2.ogg"), EndsWith("egg_twitch_2.ogg")));
  EXPECT_TRUE(the<BubbleHelp>().puppet.is_playing("need_babling_idle"));
}

TEST_F(Hatching, SpaceSkipsItOnlyForDevelopers) {
  for (const Os os : {Os::android, Os::desktop}) {
    options.os = os;
    launch_in(rm_hatching);
    press_key(Key::space);
    EXPECT_EQ(is_hatched(game()), os == Os::desktop);
    quit();
  }
}

}  // namespace
}  // namespace moss
