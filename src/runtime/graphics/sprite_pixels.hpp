#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/graphics/image.hpp"

namespace moss {

class Texture;

/// The pixels of a sprite. They are fetched when first drawn, and from then on only the driver holds them.
class SpritePixels {
 public:
  /// Each frame is a texture of its own, so that none bleeds into its neighbour. Areas are in pixels.
  struct Frame {
    std::shared_ptr<Texture> texture;
    Rect visible;  ///< Around the pixels that are not fully transparent.
    Rect solid;    ///< A band of whole rows without any transparency; it may be empty.
  };

  SpritePixels(const PictureInfo& info, std::function<std::optional<Image>()> fetch_pixels);
  explicit SpritePixels(std::shared_ptr<Texture> texture);

  /// The index wraps around. Null when the pixels could not be fetched.
  const Frame* frame(int index);
  /// Whether the pixel is inside the frame and not fully transparent.
  bool covers(Size pixel, int index);

 private:
  int wrapped(int index) const { return (index % count_ + count_) % count_; }
  Rect area_of(int index) const { return Rect::at({index * size_.x, 0}, size_); }
  std::optional<Image> fetch() const;
  void upload();
  void make_mask();
  void add_to_mask(const Image& image, const Rect& area);

  Size size_;  ///< Of one frame.
  int count_ = 1;
  bool opaque_ = false;
  std::function<std::optional<Image>()> fetch_pixels_;  ///< Empty once it has served.
  std::vector<Frame> frames_;
  std::vector<bool> mask_;  ///< Frame after frame, made for the first precise collision.
};

}  // namespace moss
