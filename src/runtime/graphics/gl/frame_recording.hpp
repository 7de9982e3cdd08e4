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
  /// How many times the last frame made a call again, over one part of its damage or another.
  int calls_made() const { return calls_made_; }

 private:
  std::vector<Rect> find_damage(const Rect& whole);
  /// Makes the held calls again over the damage.
  void redraw(DrawBatch& batch);
  /// Keeps, makes or lets go of the backdrop, by how many of the first calls have stayed the same.
  void update_backdrop(DrawBatch& batch);

  std::shared_ptr<Texture> target_;  ///< Only within a frame.
  std::weak_ptr<Texture> last_target_;
  Size size_{0, 0};
  std::uint64_t version_at_begin_ = 0;
  std::uint64_t last_version_ = 0;  ///< The target's, when the last frame ended.
  std::vector<HeldCall> calls_;
  std::vector<HeldCall> last_calls_;
  /// The first call that differs from the one in its place the frame before.
  std::size_t first_changed_ = 0;
  bool is_eager_ = false;
  bool remembers_ = false;
  std::vector<Rect> damage_;
  int calls_made_ = 0;

  /// What the part `backdrop_area_` of the target shows once the first `backdrop_calls_` calls of a frame are
  /// made, while they stay as they are. A redraw there starts from its pixels instead of making those calls
  /// again, so that a small change in front of a full scene, such as a pet that breathes, costs little more
  /// than its own pixels.
  std::shared_ptr<Texture> backdrop_;
  Rect backdrop_area_;
  std::size_t backdrop_calls_ = 0;
  /// How many of the first calls have stayed the same for `steady_frames_` frames in a row without a
  /// backdrop, and all that those frames changed.
  std::size_t steady_calls_ = 0;
  int steady_frames_ = 0;
  Rect steady_damage_;
};

}  // namespace moss
