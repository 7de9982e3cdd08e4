/*
 * Turns the touches of a step into calls on MtObj handlers. on_begin_step copies the touches into
 * points_, sends the back key to one object, then visits each enabled object to inform global
 * listeners, update owners and collect the best candidate for a press. The press is given out
 * last, once all candidates have been compared.
 */
#include "core/touch/mt_pool.hpp"

#include "core/analytics/debug_log.hpp"

namespace moss {
namespace {

void point_at(MtObj& object, Vec2 point) {
  object.mt_mouse_x = point.x;
  object.mt_mouse_y = point.y;
}

void follow(MtObj& owner, Vec2 point) {
  owner.mt_mouse_xprev = owner.mt_mouse_x;
  owner.mt_mouse_yprev = owner.mt_mouse_y;
  point_at(owner, point);
}

}  // namespace

void MtPool::on_create() {
  persistent = true;
  // The device reports touches already multiplied by this scale, so one mapping serves every system.
  const Platform& platform = game().platform;
  const double scale_diff = platform.os == Os::ios ? platform.device.display_scale() : 1;
  sd(game(), "Debug: Display scale = " + to_text(scale_diff) + ";");
}

void MtPool::on_begin_step() {
  read_touches();
  route_back_key();

  Press press;
  for (MtObj& object : world().all<MtObj>()) {
    if (!object.mt_enable) continue;
    if (object.mt_global) tell_listener(object);
    for (int touch = 0; touch < touch_count && object.is_alive(); ++touch) track(object, touch, press);
  }

  // A handler called during the loop may have destroyed the winner after it was entered.
  if (!press.winner || !press.winner->is_alive()) return;
  press.winner->mt_devId_p = press.touch;
  press.winner->mt_over = true;
  // The position must be written before on_press, as handlers read it there: Drag takes its grip
  // from mt_mouse.
  follow(*press.winner, points_[press.touch].at);
  press.winner->on_press();
}

void MtPool::read_touches() {
  for (int i = 0; i < touch_count; ++i) {
    const Touch& touch = game().platform.input.touch(i);
    points_[i] = {touch_point(game(), i), touch.pressed, touch.released};
  }
}

void MtPool::route_back_key() {
  Input& input = game().platform.input;
  if (!input.pressed(Key::back)) return;
  input.consume(Key::back);

  GameObject* winner = nullptr;
  double nearest = 99999;
  for (GameObject& object : world().all<GameObject>()) {
    // The smallest depth wins. Among equal depths the first one visited stays, so 5, -3, -3 picks
    // the second object.
    if (!object.track_back_key || object.depth >= nearest) continue;
    winner = &object;
    nearest = object.depth;
  }
  if (winner) winner->on_back_key();
}

void MtPool::tell_listener(MtObj& listener) const {
  for (int touch = 0; touch < touch_count && listener.is_alive(); ++touch) {
    const Point& point = points_[touch];
    if (point.pressed) listener.mt_globalDevId = touch;
    // If touch 1 went down last and touch 0 lifts, the listener gets touch 0's position for the
    // release, then touch 1's again as the loop goes on.
    if (point.released || touch == listener.mt_globalDevId) point_at(listener, point.at);
    if (point.pressed) listener.on_global_press();
    if (point.released && listener.is_alive()) listener.on_global_release();
  }
}

void MtPool::track(MtObj& object, int touch, Press& press) const {
  const Point& point = points_[touch];
  const bool owns = object.mt_devId_p == touch;
  if (!owns && !point.pressed) return;

  const bool hit = object.contains(point.at, object.mt_prec ? Precision::precise : Precision::box);
  if (point.pressed && hit && (!press.winner || object.depth < press.winner->depth)) press = {&object, touch};
  if (!owns) return;

  follow(object, point.at);
  object.mt_over = hit;
  if (!point.released) return;
  if (hit) object.on_release();
  if (object.is_alive()) object.on_global_release();
  // Ownership is cleared after both handlers, so that they can still read which touch ended and
  // whether it was over the object.
  object.mt_over = false;
  object.mt_devId_p = MtObj::no_touch;
}

Vec2 touch_point(const Game& game, int touch) {
  return game.screen.to_room(game.platform.input.touch(touch).position);
}

bool touch_ended(const Game& game, int touch) {
  return game.platform.input.touch(touch).released;
}

}  // namespace moss
