/*
 * Keeps a standing pet from looking frozen: each step adds to a clock, a fidget starts when it
 * runs past the interval, and the end of that animation leads back to a resting one. Any status
 * other than idle clears the clock.
 */
#include "pet_home/pet/pet_idle.hpp"

#include <array>

namespace moss {
namespace {

constexpr double fidget_interval = 10;
/// How much faster time passes for a hungry pet.
constexpr double hungry_pace = 2.3;
constexpr std::array<std::string_view, 4> content_fidgets{"idle2", "idle3", "idle4", "idle5"};

}  // namespace

// Compares the bearing before and after the want is reset, so that an unchanged idle animation is
// not started again.
void PetIdle::notice_want() {
  const Bearing content = pet_.bearing();
  pet_.reset_want();
  const Bearing now = pet_.bearing();
  if (now.skin_name != content.skin_name) pet_.puppet.set_skin(now.skin_name);
  if (now.an_idle != content.an_idle) pet_.play(now.an_idle);
}

void PetIdle::step() {
  if (pet_.status != CharStatus::idle) return reset();
  // A hungry pet gets through the 10 seconds in about 4.35, which is 10 / 2.3.
  time_idle += (pet_.is_want_eat() ? hungry_pace : 1) / room_speed;
  if (!at_most(time_idle, fidget_interval)) fidget();
}

void PetIdle::fidget() {
  reset();
  if (pet_.is_want_eat()) {
    pet_.play("food_need2");
  } else if (pet_.is_want_toilet()) {
    pet_.play("wc_need1");
  } else if (!pet_.is_want_sleep()) {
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
