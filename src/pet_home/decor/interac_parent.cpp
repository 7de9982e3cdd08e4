/*
 * Steps a decor through the cycle of its kind. A press arms `md`, and the release that follows
 * picks the next state, saves its animation name and plays it. When that animation ends, the decor
 * moves on to the state's idle or rests on its last frame. Creation and taps both read the saved
 * name back to find the place in the cycle.
 */
#include "pet_home/decor/interac_parent.hpp"

#include "core/analytics/debug_log.hpp"

namespace moss {

void InteracParent::on_create() {
  set_sprite(loadSprite(game(), kind.skeleton, kind.skeleton));
  if (!kind.traits.default_skin.empty()) {
    puppet.set_skin(ud_get(game(), kind.skin_key(), kind.traits.default_skin));
  }
  set_scale(kind.traits.scale);
  restore_anim();
}

void InteracParent::restore_anim() {
  const DecorState* saved = saved_state(game(), kind);
  // With nothing saved, the first state stands frozen at frame 0, and `first` lets the first tap
  // start it from there.
  first = !saved;
  if (!saved) {
    play(kind.cycle.front().animation);
    puppet.hold_frame(0);
  } else if (saved->idle.empty()) {
    play(saved->animation);
    puppet.hold_last_frame();
  } else {
    play(saved->idle);
  }
}

void InteracParent::on_press() {
  if (can_tap) md = true;
}

// Wherever the touch ends: a small child's finger slides.
void InteracParent::on_global_release() {
  if (!std::exchange(md, false)) return;
  advance_anim();
  // Further taps are refused until the animation ends or, when `rearm_steps` is set, until the
  // alarm fires, whichever comes first.
  can_tap = false;
  if (kind.traits.rearm_steps > 0) rearm_.set(kind.traits.rearm_steps);
}

void InteracParent::advance_anim() {
  enter(pick_next_anim());
}

const DecorState& InteracParent::pick_next_anim() {
  const DecorState* saved = saved_state(game(), kind);
  // A saved name that matches no state counts as nothing saved, so the cycle starts again at its
  // front.
  return saved ? kind.state_after(*saved) : kind.cycle.front();
}

void InteracParent::enter(const DecorState& state) {
  ud_set(game(), kind.settings_key, state.animation);
  // `first` is cleared whatever the outcome. If the frozen animation is the one wanted, restoring
  // its speed is enough.
  if (std::exchange(first, false) && puppet.is_playing(state.animation)) {
    puppet.speed = 1;
  } else {
    play(state.animation);
  }
  play_anim_sound(state.sound);
}

void InteracParent::on_animation_end() {
  can_tap = true;
  const DecorState* ended = kind.find_state(puppet.animation());
  if (!ended) return;  // An idle, which loops on.

  if (ended->idle.empty()) {
    puppet.hold_last_frame();
  } else {
    play(ended->idle);
    // When this holds taps back, the end of the idle's first pass comes through this method again,
    // sets `can_tap` and returns early, as an idle is no state.
    can_tap = !ended->shows_idle_once;
  }
}

void InteracParent::play(std::string_view animation) {
  skeleton_set(animation);
  puppet.speed = 1;
}

void InteracParent::play_anim_sound(std::string_view snd_name) {
  if (snd_name.empty()) return;
  if (cur_fsnd) cur_fsnd->stop_snd();

  const std::string file = kind.sound_file(snd_name);
  cur_fsnd = sndPlay(game(), file);
  sd(game(), file);
}

void InteracParent::on_wash_start(double pet_depth) {
  if (kind.traits.wash_lead > 0) depth = pet_depth - kind.traits.wash_lead;
}

const DecorState* saved_state(Game& game, const DecorKind& kind) {
  return kind.find_state(ud_get(game, kind.settings_key, ""));
}

}  // namespace moss
