/*
 * Waits for the optional delay, then plays one randomly chosen confetti animation with its sound.
 */
#include "core/effects/confeti.hpp"

#include "core/sound/sound.hpp"

namespace moss {
namespace {

constexpr std::string_view snd_confetti = "sound/snd_confetti.ogg";

}  // namespace

void Confeti::burst() {
  // Clearing the timer while rearming makes the second call go on to the burst.
  if (timer > 0) return burst_.set(std::exchange(timer, 0));
  set_sprite(loadSprite(game(), "paint/konfiti_1.json", "spr_anim_confeti"));
  skeleton_set(random().choose({"action_1", "action_2", "action_3"}));
  snd(game(), snd_confetti).set_pitch(random().real(0.95, 1));
}

}  // namespace moss
