#include "stress/play/random_play.hpp"

#include "core/data/user_data.hpp"
#include "core/rooms/rooms.hpp"
#include "pet_home/tutorial/tutorial_steps.hpp"
#include "platform/files/protected_map.hpp"
#include "stress/play/grown_up.hpp"
#include "stress/play/mishaps.hpp"
#include "stress/play/toddler.hpp"

namespace moss {
namespace {

constexpr int bouts = 5;
constexpr int longest_bout = seconds(60);

/// The user data of a player who has hatched the pet and got some way.
ValueMap advanced_save(Dice& dice) {
  ValueMap save{{"viluplenie", 1.0},
                {"run", dice.choose({1.0, 2.0, 50.0})},
                {"coins", dice.choose({0.0, 3.0, 40.0, 99'999.0})}};
  int lessons_left = dice.one_in(3) ? dice.integer(0, 4) : 5;
  if (lessons_left > 0) {  // Until its first meal the pet has the food that it began with.
    for (const std::string_view food : food_array) save[food_key(food)] = dice.choose({0.0, 0.0, 1.0, 5.0});
  }
  for (const auto* lesson = step_teaching(CharStatus::in_kitchen); lessons_left-- > 0;
       lesson = step_after(*lesson)) {
    save.emplace(lesson->checkpoint, 1.0);
  }
  return save;
}

void play_trial(const Trial& trial) {
  Dice dice(trial.seed);
  Tablet tablet(trial.journal, options_for(trial));
  tablet.options.os = std::array{Os::desktop, Os::android, Os::ios}[trial.seed % 3];
  choose_circumstances(tablet.options, dice);
  const bool is_fresh = trial.seed % 4 == 1;
  trial.journal.count("saves", is_fresh ? "fresh" : "advanced");
  if (!is_fresh) replace_file(trial.folder / "setting.json", encode_protected_map(advanced_save(dice)));
  tablet.launch();

  Toddler toddler(tablet, dice);
  GrownUp grown_up(tablet);
  for (int bout = 1; bout <= bouts; ++bout) {
    toddler.play(dice.integer(1, longest_bout));
    grown_up.go_to_house();
    trial.journal.count("proofs", "house");
    if (!is_tutor_compl(tablet.game()) && (bout == bouts || dice.one_in(5))) {
      grown_up.finish_tutorial();
      trial.journal.count("proofs", "tutorial");
    }
    // The house is wide, and chance alone would seldom find the way out of it to these.
    if (dice.one_in(3)) continue;
    const bool is_developing = tablet.game().is_desktop() && dice.one_in(4);
    tablet.go_to(is_developing ? dice.choose({rm_dev_menu, rm_house_kitchen_dev})
                               : dice.choose({rm_menu, rm_select_mini_game, rm_race, rm_painting}));
  }
}

}  // namespace

bool play_at_random(const Round& round) {
  return run_round(round, play_trial);
}

}  // namespace moss
