/*
 * Gives an instance its shape, its drawing and its end of life. A mask takes precedence over the
 * posed skeleton, and that over the plain sprite, both for the box and for precise hits. Death is
 * a shared flag that handles read, so a destroyed object can go on existing, skipped by queries,
 * until the world frees it.
 */
#include "runtime/world/instance.hpp"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "runtime/engine.hpp"

namespace moss {

// Handles share this flag, so those that outlive a room's end turn empty here even though destroy
// was not called.
Instance::~Instance() {
  *alive_ = false;
}

World& Instance::world() const {
  return engine_->world;
}

void Instance::move_to(Vec2 point) {
  x = point.x;
  y = point.y;
}

bool Instance::has_moved() const {
  return !nearly_equal(x, previous_.x) || !nearly_equal(y, previous_.y);
}

void Instance::set_sprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  puppet.bind(sprite_, engine_->missing_assets);
}

std::optional<Rect> Instance::bounding_box() const {
  if (mask) return placement().apply(*mask);
  if (puppet) return puppet.bounds(placement());
  if (sprite_) return placement().apply(sprite_->bounds());
  return std::nullopt;
}

bool Instance::contains(Vec2 point, Precision precision) const {
  const std::optional<Rect> box = bounding_box();
  if (!box || !box->contains(point)) return false;
  if (precision == Precision::box) return true;

  const Transform where = placement();
  // A scale of zero flattens the placement, which then has no inverse to bring the point into
  // sprite space.
  if (where.determinant() == 0) return false;
  if (mask) return mask->contains(where.inverse().apply(point));
  // With neither mask nor puppet, the box came from sprite_, so it is not null here.
  return puppet ? puppet.covers(where, point) : sprite_->covers(where.inverse().apply(point), look.frame);
}

void Instance::self_draw(Renderer& renderer, Vec2 at, const Look& how) const {
  if (puppet) {
    puppet.draw(renderer, Transform::place(at, how.scale, how.angle), how.blend, how.alpha);
  } else {
    renderer.draw(sprite_, at, how);
  }
}

void Instance::draw_over(Renderer& renderer, const SpritePtr& picture, Vec2 at, Color blend) const {
  renderer.draw(picture, at, {.scale = look.scale, .blend = blend, .alpha = look.alpha});
}

void Instance::destroy() {
  // The flag falls before the handler runs, so a second destroy from within on_destroy stops here.
  if (!is_alive()) return;
  *alive_ = false;
  on_destroy();
}

std::string Instance::type_name() const {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = full ? full.get() : "";
  // "moss::Door" gives "Door"; without a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

void Instance::tick_alarms(std::int64_t step) {
  // By index, since an alarm's action may add alarms.
  for (std::size_t i = 0; i < alarms_.size() && is_alive(); ++i) alarms_[i]->tick(step);
}

void Instance::animate() {
  const SkeletonPlayer::Progress progress = puppet.advance();
  // A handler may play something else or change the sprite, which would pull the events from under us.
  std::vector<AnimationEvent> events;
  events.reserve(progress.events.size());
  for (const AnimationEvent* event : progress.events) events.push_back(*event);

  for (const AnimationEvent& event : events) {
    if (is_alive()) on_animation_event(event);
  }
  if (progress.ended && is_alive()) on_animation_end();
}

}  // namespace moss
