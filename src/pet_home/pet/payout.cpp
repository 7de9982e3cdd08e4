#include "pet_home/pet/payout.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/effects/coin_bar.hpp"
#include "pet_home/pet/green_character.hpp"

namespace moss {
namespace {

constexpr std::string_view owed_key = "get_coins_prize";
constexpr std::string_view payout_animation = "from_back_reward";
/// Where the animation leaves the coins, above the pet's feet.
constexpr double coins_height = 200;

int owed_coins(Game& game) {
  return std::max(to_int(ud_get(game, owed_key, 0)), 0);
}

}  // namespace

void owe_coins(Game& game, double prize) {
  ud_set(game, owed_key, owed_coins(game) + prize);
}

void start_payout_when_due(GreenCharacter& pet) {
  const bool stands = pet.status == CharStatus::idle && pet.puppet.is_playing(pet.bearing().an_idle);
  if (stands && owed_coins(pet.game()) > 0 && !pet.world().exists<Dlg>()) pet.play(payout_animation);
}

bool is_paying_out(const GreenCharacter& pet) {
  return pet.puppet.is_playing(payout_animation);
}

void finish_payout(GreenCharacter& pet) {
  if (!pet.world().exists<Dlg>()) pay_owed_coins(pet);
  pet.play(pet.bearing().an_idle);
}

void pay_owed_coins(GreenCharacter& pet) {
  Game& game = pet.game();
  const int owed = owed_coins(game);
  // Reaches the disk in one write with the coins, so that a crash neither loses nor doubles them.
  game.setting.set_unsaved(owed_key, 0.0);
  get_coin_anim(game, owed, {pet.x, pet.y - coins_height * pet.look.scale.y});
}

}  // namespace moss
