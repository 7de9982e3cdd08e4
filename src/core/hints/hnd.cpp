/*
 * Plays a hint as a chain of phases: press, an optional drag along a path, release, fade. An alarm
 * drives the chain, and the handlers arm it again for what comes next. Travelling is the
 * exception: on_step moves the hand then, until end_travel arms the alarm for the release. A load
 * in drug_obj follows at a fixed offset and gets a press and a release at the end.
 */
#include "core/hints/hnd.hpp"

#include "core/hints/edge_pointer.hpp"

namespace moss {
namespace {

constexpr double pressed_scale = 0.9;
constexpr double scale_step = 0.05;
constexpr double fade_step = 0.1;

/// Starts slowly, is fastest half way and slows down again.
Path drag_path(Vec2 from, std::optional<Vec2> bend, Vec2 to) {
  // No point has speed 0: the hand's step is scaled by it, so a zero at the start would hold the
  // hand there for good.
  std::vector<PathPoint> points{{from, 0.5}, {from + Vec2{1, 0}, 0.5}};
  if (bend) points.push_back({*bend, 0.7});
  points.push_back({(bend.value_or(from) + to) / 2.0, 1});
  points.push_back({to, 0.4});
  return {points, Path::Kind::straight};
}

}  // namespace

void Hnd::on_create() {
  depth = depth_in_front(game());
  set_sprite(sprite_asset(game(), "spr_hand"));
  advance_.set(1);
}

void Hnd::enter(Phase phase, int after_steps) {
  phase_ = phase;
  advance_.set(after_steps);
}

void Hnd::advance() {
  switch (phase_) {
    case Phase::pressing: return press();
    case Phase::pressed:
      if (type == Type::drug) return begin_travel();
      enter(Phase::releasing, 10);
      return click_ev();
    case Phase::travelling: return;
    case Phase::releasing: return release();
    case Phase::vanishing:
      look.alpha -= fade_step;
      return at_most(look.alpha, 0) ? destroy() : advance_.set(1);
  }
}

void Hnd::press() {
  advance_.set(1);
  if (!at_least(look.alpha, 1)) {
    look.alpha += fade_step;
  } else if (!at_most(look.scale.x, pressed_scale)) {
    look.frame = 1;
    look.scale -= scale_step;
  } else {
    phase_ = Phase::pressed;
  }
}

void Hnd::release() {
  advance_.set(1);
  look.frame = 0;
  look.scale += scale_step;
  if (!at_least(look.scale.x, 1)) return;
  phase_ = Phase::vanishing;
  callback_ev();
}

void Hnd::begin_travel() {
  if (!path && !end_point) return enter(Phase::releasing, 15);
  if (!path) path = drag_path(position(), two_point, *end_point);
  phase_ = Phase::travelling;
  if (!drug_obj) return;
  carrying_ = true;
  // Measured from the path's start, as a given path may begin away from the hand; the load then
  // sets off from where it lies.
  carried_offset_ = drug_obj->position() - path->sample(0).at;
  start_path_ev();
}

void Hnd::on_step() {
  if (phase_ != Phase::travelling) return;

  const double length = path->length();
  const double path_speed = 20 + 40 * std::min(length / 1000, 1.0);
  // A path of 500 units gives 20 + 40 * 0.5 = 40 units, so at speed 1 a step covers 0.08 of it.
  // The floor of 1 avoids dividing by a zero length.
  travelled_ += path_speed * path->sample(travelled_).speed / std::max(length, 1.0);
  move_to(path->sample(travelled_).at);

  if (drug_obj) {
    if (carrying_) drug_obj->move_to(position() + carried_offset_);
    if (change_drug_depth && travelled_ >= 0.1 && travelled_ <= 0.9) drug_obj->depth = depth + 1;
  }
  if (travelled_ >= 1) end_travel();
}

void Hnd::end_travel() {
  path.reset();
  carrying_ = false;
  enter(Phase::releasing, 1);
  // As if the player had pressed it here and let go.
  if (drug_obj) drug_obj->on_press();
  // Checked anew, since the press may have removed the load.
  if (drug_obj) drug_obj->on_global_release();
}

void Hnd::cancel() {
  // The load stops following, but is still dropped should the hand go on to its end.
  carrying_ = false;
  if (!end_point || (!nearly_equal(x, end_point->x) && !nearly_equal(y, end_point->y))) destroy();
}

void Hnd::on_draw(Renderer& renderer) {
  if (!border_x_cam) return self_draw(renderer, position() + reach, look);

  const Rect& camera = world().camera();
  Vec2 at{std::clamp(x, camera.left + 70, camera.right - 70), y};
  if (at.x != x) {
    // It tilts toward where it really is only once it has set off.
    const double out = has_set_off_ ? overhang(x, camera, 80) : 0;
    // Fully out on the left the target is 45, on the right -135. With the 135 added for the bob,
    // that points to 180 and 0 degrees.
    look.angle = turn_toward(look.angle, out < 0 ? -45 * out : -135 * out);
    at += polar(hint_bob(game()), look.angle + 135);
  } else {
    look.angle = turn_toward(look.angle, 0);
  }
  // Stays set after the path is dropped, so the tilt lasts through release and fade.
  has_set_off_ = has_set_off_ || path.has_value();
  self_draw(renderer, at, look);
}

Hnd& show_drag_hint(Game& game, Vec2 from, Vec2 to) {
  auto& hand = instance_create<Hnd>(game, from);
  hand.type = Hnd::Type::drug;
  hand.end_point = to;
  return hand;
}

void cancel_hint_hands(Game& game) {
  game.world.for_all<Hnd>(&Hnd::cancel);
}

}  // namespace moss
