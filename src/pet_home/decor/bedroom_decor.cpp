/*
 * Gives the Christmas tree, the flowerbed and its spilled soil what they do beyond the common
 * decor. The flowerbed looks up each new state among the soil's states and, on a match, replaces
 * the old soil with new.
 */
#include "pet_home/decor/bedroom_decor.hpp"

namespace moss {
namespace {

constexpr double fade_per_step = 0.1;
constexpr std::string_view sweep_prefix = "scoop_";

const DecorKind& soil() {
  return decor_kind("Ground");
}

}  // namespace

void Xmas::restore_anim() {
  InteracParent::restore_anim();
  puppet.speed = 1;
}

const DecorState& Flowerbed::pick_next_anim() {
  const DecorState& next = InteracParent::pick_next_anim();
  if (const DecorState* spill = soil().find_state(next.animation)) ground_spawn(*spill);
  return next;
}

void Flowerbed::ground_spawn(const DecorState& spill) {
  // The old soil has to fade before the new one exists, or this call would fade the new one too.
  world().for_all<Ground>(&Ground::fade);
  ud_del(game(), soil().settings_key);
  create_decor<Ground>(game(), soil()).spill(spill);
}

void Ground::fade() {
  fade_ = true;
  // The saved state is now the new soil's, and a tap is meant for that.
  mt_enable = false;
}

void Ground::advance_anim() {
  const DecorState* spill = saved_state(game(), kind);
  // The place in the cycle, counted from 1, picks the sweep: "flower_2_down" is the second state
  // and plays "scoop_2". The state must be read before its key is deleted below.
  const std::ptrdiff_t number = spill ? spill - kind.cycle.data() + 1 : 1;
  ud_del(game(), kind.settings_key);
  play(std::string(sweep_prefix) + std::to_string(number));
  play_anim_sound("sweep");
}

void Ground::on_step() {
  if (!fade_) return;
  look.alpha -= fade_per_step;
  if (at_most(look.alpha, 0)) destroy();
}

void Ground::on_animation_end() {
  if (puppet.is_playing_like(sweep_prefix)) {
    destroy();
  } else {
    InteracParent::on_animation_end();
  }
}

}  // namespace moss
