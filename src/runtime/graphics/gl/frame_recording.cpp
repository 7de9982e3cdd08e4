#include "runtime/graphics/gl/frame_recording.hpp"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "runtime/graphics/gl/draw_batch.hpp"

namespace moss {
namespace {

/// Each pass runs every call that reaches into its part, so more parts soon cost more than they save.
constexpr int most_passes = 6;
/// A backdrop takes a frame of the calls that it holds to make, so the calls must first have stayed the same
/// for this many frames: a scene that scrolls or changes at the back makes none.
constexpr int frames_before_backdrop = 8;
/// A backdrop reaches this far around what those frames changed, since a breathing pet swells a little more.
constexpr double backdrop_margin = 32;

bool holds(const Rect& outer, const Rect& inner) {
  return outer.cropped(inner) == inner;
}

/// The call as it would be made into the part `area` of its target, cut out as a target of its own.
DrawCall within(const DrawCall& call, const Rect& area) {
  DrawCall moved = call;
  const Vec2 by = -area.top_left();
  moved.target_size = Size(glm::round(area.size()));
  moved.port = call.port.moved(by);
  if (call.clip) moved.clip = call.clip->moved(by);
  return moved;
}

}  // namespace

void FrameRecording::begin(const std::shared_ptr<Texture>& target, Size size) {
  const bool is_same_target = !last_target_.owner_before(target) && !target.owner_before(last_target_);
  // Also when something else has drawn on it since, or the window has another size.
  const std::uint64_t version = target ? target->version() : 0;
  if (!is_same_target || version != last_version_ || size != size_) forget();
  target_ = target;
  size_ = size;
  version_at_begin_ = version;
}

void FrameRecording::add(DrawCall call, DrawBatch& batch) {
  if (is_eager_) batch.run(call);
  const Rect reach = call.reach();
  calls_.push_back({std::move(call), reach});
}

bool FrameRecording::reads(const Texture& texture) const {
  if (is_eager_) return false;
  return std::ranges::any_of(calls_, [&](const HeldCall& held) {
    return std::ranges::any_of(held.call.textures,
                               [&](const TextureUse& use) { return use.texture.get() == &texture; });
  });
}

void FrameRecording::draw_now(DrawBatch& batch) {
  if (is_eager_) return;
  is_eager_ = true;
  for (const HeldCall& held : calls_) batch.run(held.call);
}

void FrameRecording::finish(DrawBatch& batch) {
  const Rect whole = Rect::at({0, 0}, size_);
  const bool compares = !is_eager_ && remembers_;
  damage_ = compares ? find_damage(whole) : std::vector{whole};
  if (!compares) first_changed_ = 0;
  update_backdrop(batch);
  calls_made_ = is_eager_ ? static_cast<int>(calls_.size()) : 0;
  if (!is_eager_) redraw(batch);
  if (target_) {
    target_->note({version_at_begin_, target_->version(), damage_});
    last_version_ = target_->version();
  }

  for (HeldCall& held : calls_) held.call.let_go();
  last_calls_ = std::exchange(calls_, {});
  last_target_ = std::exchange(target_, nullptr);
  remembers_ = true;
  is_eager_ = false;
}

void FrameRecording::forget() {
  last_calls_.clear();
  remembers_ = false;
  backdrop_.reset();
  steady_frames_ = 0;
}

std::vector<Rect> FrameRecording::find_damage(const Rect& whole) {
  std::vector<Rect> changed;
  const std::size_t count = std::max(calls_.size(), last_calls_.size());
  first_changed_ = count;
  for (std::size_t i = 0; i < count; ++i) {
    add_damage(i < last_calls_.size() ? &last_calls_[i] : nullptr, i < calls_.size() ? &calls_[i] : nullptr,
               changed);
    if (!changed.empty()) first_changed_ = std::min(first_changed_, i);
  }
  return disjoint_cover(changed, whole, most_passes);
}

void FrameRecording::redraw(DrawBatch& batch) {
  // Each part starts from the backdrop where it has one, else from the first call.
  std::vector<std::size_t> first(damage_.size(), 0);
  for (std::size_t part = 0; part < damage_.size(); ++part) {
    const Rect& area = damage_[part];
    if (!backdrop_ || !holds(backdrop_area_, area)) continue;
    target_->copy_from(*backdrop_, area.moved(-backdrop_area_.top_left()), area.top_left());
    first[part] = backdrop_calls_;
  }
  std::vector<Rect> reached;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const HeldCall& held = calls_[i];
    reached.clear();
    for (std::size_t part = 0; part < damage_.size(); ++part) {
      const Rect scissor = damage_[part].cropped(held.reach);
      if (i >= first[part] && scissor.has_area()) reached.push_back(scissor);
    }
    batch.run_over(held.call, reached);
    calls_made_ += static_cast<int>(reached.size());
  }
}

void FrameRecording::update_backdrop(DrawBatch& batch) {
  const std::size_t unchanged = std::min(first_changed_, calls_.size());
  const bool reaches =
      std::ranges::all_of(damage_, [&](const Rect& part) { return holds(backdrop_area_, part); });
  if (backdrop_ && unchanged >= backdrop_calls_ && reaches) return;
  backdrop_.reset();
  // Only a frame that starts from a clear leaves pixels that its own calls alone decide; the window's own
  // picture is not worth the copy.
  if (is_eager_ || !target_ || unchanged == 0 || !calls_.front().call.clear_color) {
    steady_frames_ = 0;
    return;
  }
  if (steady_frames_ == 0) {
    steady_calls_ = unchanged;
    steady_damage_ = {};
  }
  steady_calls_ = std::min(steady_calls_, unchanged);
  for (const Rect& part : damage_)
    steady_damage_ = steady_damage_.has_area() ? steady_damage_.joined(part) : part;
  if (++steady_frames_ < frames_before_backdrop || !steady_damage_.has_area()) return;

  // It pays where it saves more calls than the copies that take their place.
  int saved = 0;
  for (std::size_t i = 0; i < steady_calls_; ++i) {
    for (const Rect& part : damage_) saved += part.cropped(calls_[i].reach).has_area() ? 1 : 0;
  }
  if (saved <= std::ssize(damage_)) return;
  backdrop_area_ = whole_pixels(steady_damage_.grown(backdrop_margin)).cropped(Rect::at({0, 0}, size_));
  backdrop_ = std::make_shared<Texture>(Size(glm::round(backdrop_area_.size())), nullptr);
  for (std::size_t i = 0; i < steady_calls_; ++i) {
    batch.run(within(calls_[i].call, backdrop_area_), std::nullopt, backdrop_.get());
  }
  backdrop_calls_ = steady_calls_;
  steady_frames_ = 0;
}

}  // namespace moss
