#pragma once

#include <memory>
#include <vector>

#include "runtime/graphics/gl/damage.hpp"

namespace moss {

class DrawBatch;

/// The draw calls of one frame into a target that keeps its pixels, held until the frame ends, and those of
/// the frame before, with which they are compared. See Redraw.
class FrameRecording {
 public:
  /// A null target is the window.
  void begin(const std::shared_ptr<Texture>& target, Size size);
  /// Made at once while drawing eagerly.
  void add(DrawCall call, DrawBatch& batch);
  /// Whether a call that is still held reads the texture.
  bool reads(const Texture& texture) const;
  /// Whether this frame's calls, held or not, are drawn into the texture.
  bool draws_into(const Texture& texture) const { return target_ && target_.get() == &texture; }
  /// Makes the held calls, unclipped, and each later one at once: for when the target is read, or a texture
  /// that the calls read is about to be drawn on, within the frame.
  void draw_now(DrawBatch& batch);
  /// Draws again wherever the frame may differ from the frame before, which it then becomes.
  void finish(DrawBatch& batch);
  void forget();

  const std::vector<Rect>& damage() const { return damage_; }

 private:
  std::vector<Rect> find_damage(const Rect& whole) const;

  std::shared_ptr<Texture> target_;  ///< Only within a frame.
  std::weak_ptr<Texture> last_target_;
  Size size_{0, 0};
  std::uint64_t version_at_begin_ = 0;
  std::uint64_t last_version_ = 0;  ///< The target's, when the last frame ended.
  std::vector<HeldCall> calls_;
  std::vector<HeldCall> last_calls_;
  bool is_eager_ = false;
  bool remembers_ = false;
  std::vector<Rect> damage_;
};

}  // namespace moss
