#include "runtime/graphics/gl/frame_recording.hpp"

#include <algorithm>
#include <utility>

#include "runtime/graphics/gl/draw_batch.hpp"

namespace moss {
namespace {

/// Each pass runs every call that reaches into its part, so more parts soon cost more than they save.
constexpr int most_passes = 6;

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
  damage_ = is_eager_ || !remembers_ ? std::vector{whole} : find_damage(whole);
  if (!is_eager_) {
    for (const HeldCall& held : calls_) {
      for (const Rect& part : damage_) {
        const Rect scissor = part.cropped(held.reach);
        if (scissor.has_area()) batch.run(held.call, scissor);
      }
    }
  }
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
}

std::vector<Rect> FrameRecording::find_damage(const Rect& whole) const {
  std::vector<Rect> changed;
  const std::size_t count = std::max(calls_.size(), last_calls_.size());
  for (std::size_t i = 0; i < count; ++i) {
    add_damage(i < last_calls_.size() ? &last_calls_[i] : nullptr, i < calls_.size() ? &calls_[i] : nullptr,
               changed);
  }
  return disjoint_cover(changed, whole, most_passes);
}

}  // namespace moss
