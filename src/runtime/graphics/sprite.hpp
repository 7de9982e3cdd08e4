#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "runtime/graphics/image.hpp"

namespace moss {

class BackgroundWork;
class SpritePixels;
class Skeleton;
class Sprite;
class Texture;

/// Sprites are shared by all who show them, and go with their last user.
using SpritePtr = std::shared_ptr<Sprite>;

/// A picture with its frames, or a skeleton with its parts. Measured in room units whatever its density.
class Sprite {
 public:
  /// A picture whose pixels are fetched when it first comes into view, or ahead of that on another thread.
  Sprite(const PictureInfo& info, std::function<std::optional<Image>()> fetch_pixels);
  /// One frame with its origin at the top left, bounded by its visible pixels.
  explicit Sprite(Image image, double density = 1);
  /// One frame that is already with the driver; see Renderer::to_sprite.
  Sprite(const std::shared_ptr<Texture>& texture, double density);
  /// `parts` match the skeleton's pictures one to one. Has no size of its own: that depends on the pose.
  Sprite(std::shared_ptr<const Skeleton> skeleton, std::vector<SpritePtr> parts);
  ~Sprite();

  /// Has its pixels, or those of its parts, made ready meanwhile, so that their first frame need not wait.
  void decode_ahead(BackgroundWork& work) const;

  Vec2 size() const { return info_.frame_size(); }
  double width() const { return size().x; }
  double height() const { return size().y; }
  int frames() const { return info_.frames; }
  /// Pixels a unit.
  double density() const { return info_.density; }

  /// From the top-left corner.
  Vec2 origin() const { return info_.origin; }
  void set_origin(Vec2 origin) { info_.origin = origin; }
  /// The bounding box, from the origin.
  Rect bounds() const { return info_.bounds.moved(-origin()); }
  /// Whether a visible pixel lies at the point, given from the origin.
  bool covers(Vec2 point, int frame = 0) const;

  /// Null for a plain picture.
  const std::shared_ptr<const Skeleton>& skeleton() const { return skeleton_; }
  std::span<const SpritePtr> parts() const { return parts_; }

 private:
  friend class Renderer;

  PictureInfo info_;
  std::unique_ptr<SpritePixels> pixels_;  ///< Null for a skeleton.
  std::shared_ptr<const Skeleton> skeleton_;
  std::vector<SpritePtr> parts_;
};

}  // namespace moss
