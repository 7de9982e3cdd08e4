/*
 * Takes a sprite's pixels from their source to textures and answers collision queries about them.
 * While source_ is set nothing has been uploaded and frames_ is empty; the first frame() call
 * decodes, or finishes what decode_ahead() began, and then drops the source. The mask is made
 * separately, from whichever of the two holds the pixels.
 */
#include "runtime/graphics/sprite_pixels.hpp"

#include "runtime/graphics/gl/texture.hpp"

namespace moss {

SpritePixels::SpritePixels(const PictureInfo& info, PixelSource source)
    : info_(info), source_(std::move(source)) {}

SpritePixels::SpritePixels(std::shared_ptr<Texture> texture) : info_{.pixels = texture->size()} {
  frames_.push_back({{.visible = info_.frame_area(0)}, std::move(texture)});
}

void SpritePixels::decode_ahead(BackgroundWork& work) {
  if (source_ && !decoding_) work.add(decoding());
}

const SpritePixels::Frame* SpritePixels::frame(int index) {
  if (source_) upload();
  return frames_.empty() ? nullptr : &frames_[wrapped(index)];
}

bool SpritePixels::covers(Size pixel, int index) {
  const Size size = info_.frame_pixels();
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y) return false;
  if (info_.opaque) return true;
  if (mask_.empty()) make_mask();
  // Frames follow one another, row by row. With frames of 10 by 5, pixel (3, 2) of frame 1 is
  // entry (1 * 5 + 2) * 10 + 3 = 73.
  return mask_[(static_cast<std::size_t>(wrapped(index)) * size.y + pixel.y) * size.x + pixel.x];
}

const std::shared_ptr<PictureDecoding>& SpritePixels::decoding() {
  if (!decoding_) decoding_ = std::make_shared<PictureDecoding>(source_, info_, Texture::channel_order());
  return decoding_;
}

void SpritePixels::upload() {
  PictureDecoding& decoded = *decoding();
  decoded.see_through();
  if (!decoded.frames.empty()) {
    auto textures = Texture::from_strip(decoded.strip, info_.frames);
    for (int i = 0; i < info_.frames; ++i) frames_.push_back({decoded.frames[i], std::move(textures[i])});
  }
  // Cleared even when decoding gave no frames, so a broken picture is tried once and frame()
  // returns null from then on. `decoded` refers to what decoding_ holds, so the reset comes last.
  source_ = nullptr;
  decoding_.reset();
}

void SpritePixels::make_mask() {
  const Size size = info_.frame_pixels();
  if (const auto image = source_ ? fetch_pixels(source_, info_) : std::nullopt)
    for (int i = 0; i < info_.frames; ++i) add_to_mask(*image, info_.frame_area(i));
  // Uploaded frames are read back from the driver. Each has its own texture, hence the area of
  // frame 0 for all.
  for (const Frame& frame : frames_) add_to_mask(frame.texture->read({0, 0}, size), info_.frame_area(0));
  mask_.resize(static_cast<std::size_t>(info_.frames) * size.x * size.y);  // Unreadable pixels cover nothing.
}

void SpritePixels::add_to_mask(const Image& image, const Rect& area) {
  // Frames lie side by side in the strip, so x starts at the area's left while y starts at 0. The
  // order must match the index in covers().
  for (int y = 0; y < area.bottom; ++y)
    for (int x = static_cast<int>(area.left); x < area.right; ++x)
      mask_.push_back(image.alpha_at({x, y}) > 0);
}

}  // namespace moss
