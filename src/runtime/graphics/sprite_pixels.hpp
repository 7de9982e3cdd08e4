#pragma once

#include <memory>
#include <vector>

#include "runtime/graphics/picture_decoding.hpp"

namespace moss {

class Texture;

/// The pixels of a sprite. They are uploaded when first drawn, and from then on only the driver holds them.
class SpritePixels {
 public:
  /// Each frame is a texture of its own, so that none bleeds into its neighbour.
  struct Frame : FrameAreas {
    std::shared_ptr<Texture> texture;
  };

  SpritePixels(const PictureInfo& info, PixelSource source);
  explicit SpritePixels(std::shared_ptr<Texture> texture);

  void decode_ahead(BackgroundWork& work);

  /// The index wraps around. Null when the pixels could not be fetched.
  const Frame* frame(int index);
  /// Whether the pixel is inside the frame and not fully transparent.
  bool covers(Size pixel, int index);

 private:
  int wrapped(int index) const { return (index % info_.frames + info_.frames) % info_.frames; }
  const std::shared_ptr<PictureDecoding>& decoding();
  void upload();
  void make_mask();
  void add_to_mask(const Image& image, const Rect& area);

  PictureInfo info_;
  PixelSource source_;  ///< Empty once it has served.
  std::shared_ptr<PictureDecoding> decoding_;
  std::vector<Frame> frames_;
  std::vector<bool> mask_;  ///< Frame after frame, made for the first precise collision.
};

}  // namespace moss
