/*
 * Settles what happened while the pet was away from the house, in a fixed order: the record is
 * loaded, finished races change boredom, elapsed time changes the needs, and the stored action or
 * the room it came from places the pet. A camera position kept in the globals is applied last, and
 * so overrides one set before.
 */
#include "pet_home/pet/house_entry.hpp"

#include "core/data/tuning.hpp"
#include "pet_home/fridge_visit.hpp"
#include "pet_home/house/house_camera.hpp"
#include "pet_home/needs/need_tuning.hpp"
#include "pet_home/pet/new_green_character.hpp"

namespace moss {
namespace {

struct Arrival {
  double pet_x;
  double camera_x;
};

constexpr Arrival from_table{3000, 2500};
constexpr Arrival from_fridge{3500, 3000};

void put_camera(Game& game, double x) {
  if (auto* camera = house_camera(game)) camera->set_x(x);
}

void arrive(GreenCharacter& pet, Arrival arrival) {
  pet.x = arrival.pet_x;
  put_camera(pet.game(), arrival.camera_x);
}

void count_finished_races(GreenCharacter& pet) {
  Game& game = pet.game();
  const double races = ud_get(game, "races_count", 0);
  if (races <= 0) return;
  // With a change of -15 a race, 2 races take boredom from 80 to 50. The count then goes back to
  // 0, so that no race counts twice.
  const double change = races * sv_get(game, "boredom_modr_race");
  pet.needs.boredom = changed_need(pet.needs.boredom, change, need_max(game, NeedKind::boredom));
  ud_set(game, "races_count", 0);
}

void char_map_data_first_update(NewGreenCharacter& pet) {
  Game& game = pet.game();
  pet.char_map_data_update(game);

  // It stays idle when the tutorial does not allow the stored action, which could then never end.
  const CharStatus stored = std::exchange(pet.status, CharStatus::idle);
  if (const PetAction* action = find_action(stored)) {
    pet.actions.resume(*action);
    if (pet.status == stored && action->camera_x_on_resume) put_camera(game, *action->camera_x_on_resume);
  } else if (stored == CharStatus::in_kitchen) {
    arrive(pet, from_table);
  }
  // The flag is cleared even when a resumed action keeps the pet elsewhere, so that an old visit
  // cannot move it later.
  const bool was_in_fridge = std::exchange(game.fields<FridgeVisit>().in_fridge, false);
  if (was_in_fridge && pet.status == CharStatus::idle) arrive(pet, from_fridge);

  // The update above saved the stored status; this saves the one the pet ended up with.
  pet.char_map_data_save(game);
}

}  // namespace

void enter_house(NewGreenCharacter& pet) {
  Game& game = pet.game();
  pet.char_map_data_load(game);
  count_finished_races(pet);
  char_map_data_first_update(pet);

  const double kept_x = std::exchange(game.globals.kartina_set_cam_pos, Globals::no_camera_position);
  if (kept_x != Globals::no_camera_position) put_camera(game, kept_x);
}

}  // namespace moss
