#include "pet_home/pet/pet_idle.hpp"

#include <array>

namespace moss {
namespace {

constexpr double fidget_interval = 10;
/// How much faster time passes for a hungry pet.
constexpr double hungry_pace = 2.3;
constexpr std::array<std::string_view, 4> content_fidgets{"idle2", "idle3", "idle4", "idle5"};

}  // namespace

void PetIdle::show_want_change(const Bearing& before) {
  const Bearing now = pet_.bearing();
  if (now.skin_name != before.skin_name) pet_.puppet.set_skin(now.skin_name);
  if (now.an_idle != before.an_idle) pet_.play(now.an_idle);
}

void PetIdle::step() {
  if (pet_.status != CharStatus::idle) return reset();
  time_idle += (pet_.want == NeedKind::hunger ? hungry_pace : 1) / room_speed;
  if (!at_most(time_idle, fidget_interval)) fidget();
}

void PetIdle::fidget() {
  reset();
  if (pet_.want == NeedKind::hunger) {
    pet_.play("food_need2");
  } else if (pet_.want == NeedKind::toilet) {
    pet_.play("wc_need1");
  } else if (pet_.want != NeedKind::tiredness) {
    pet_.play(pet_.random().pick(content_fidgets));
  }
}

void PetIdle::on_animation_end() {
  const std::string& ended = pet_.puppet.animation();
  if (ended == "food_need1" || ended == "food_need2") {
    pet_.play("food_need_idle");
  } else if (ended == "wc_need1") {
    pet_.play("wc_need_idle");
  } else if (std::ranges::count(content_fidgets, ended) > 0) {
    pet_.play(pet_.bearing().an_idle);
  }
}

}  // namespace moss
