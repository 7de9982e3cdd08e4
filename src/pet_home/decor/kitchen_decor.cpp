/*
 * Gives the window, the sauces and the blender their own behaviour at the end of an animation. The
 * window and the blender let the base class settle the state first and then add to it, while the
 * sauces replace that step with a chain of animations.
 */
#include "pet_home/decor/kitchen_decor.hpp"

#include "core/util/utilities.hpp"

namespace moss {
namespace {

constexpr std::string_view rain = "idle_1";
constexpr std::string_view thunder = "idle_2";

constexpr std::string_view sauces_jump = "sauses_move_4";
constexpr std::string_view sauces_pyramid = "sauses_move_5";
constexpr std::string_view sauces_tumble = "sauses_move_6";

constexpr std::string_view blending = "blender_dance_action";
constexpr int blender_rest_frame = 35;

std::string_view juice_after(std::string_view juice) {
  constexpr std::array<std::string_view, 4> juices{"yellow", "pink", "green", "blue"};
  // "pink" has index 1 and gives "green"; "blue" has index 3 and wraps round to "yellow". A juice
  // outside the list gives "default".
  const int index = array_find(juices, juice);
  return index < 0 ? "default" : juices[(index + 1) % juices.size()];
}

}  // namespace

void WindowDecor::on_animation_end() {
  // Read before the base call, which may switch from a finished state to its idle. Read
  // afterwards, that idle would be replaced before it had played.
  const bool was_raining = equals_to_oneof(puppet.animation(), rain, thunder);
  InteracParent::on_animation_end();
  if (!was_raining) return;

  play(random().choose({rain, thunder}));
  if (puppet.is_playing(thunder)) play_anim_sound("grom");
}

void Sauses::restore_anim() {
  InteracParent::restore_anim();
  // The jump's last frame is the middle of the trick.
  if (puppet.is_playing(sauces_jump)) puppet.hold_frame(0);
}

void Sauses::on_animation_end() {
  // The jump leads to the pyramid and the pyramid to the tumble. `can_tap` is set here only once
  // the chain is over.
  if (puppet.is_playing(sauces_jump)) {
    play(sauces_pyramid);
  } else if (puppet.is_playing(sauces_pyramid)) {
    play(sauces_tumble);
  } else {
    // The tumble rests at its end; other animations go back to frame 0.
    puppet.hold_frame(puppet.is_playing(sauces_tumble) ? puppet.frame_count() : 0);
    can_tap = true;
  }
}

void Blender::on_animation_end() {
  InteracParent::on_animation_end();
  // This still holds after the base call only if the blending has no idle. The skin change then
  // replaces the held last frame with the rest frame.
  if (puppet.is_playing(blending)) blender_skin_change();
}

void Blender::blender_skin_change() {
  const std::string_view juice = juice_after(ud_get(game(), kind.skin_key(), kind.traits.default_skin));
  ud_set(game(), kind.skin_key(), juice);
  puppet.set_skin(juice);
  puppet.hold_frame(blender_rest_frame);
}

}  // namespace moss
