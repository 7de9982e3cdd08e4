/*
 * Wraps a Cairo surface for drawing and copies pixels between its words and an Image, whose bytes
 * run red, green, blue, alpha.
 */
#include "bake/svg/cairo_image.hpp"

#include "bake/bake_error.hpp"

namespace moss {

CairoImage::CairoImage(Size size) : size_(size) {
  if (std::max(size.x, size.y) > max_image_side) {
    throw BakeError("{} x {} pixels are too many to draw", size.x, size.y);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
  pen_.reset(cairo_create(surface));
  // The pen holds its own reference, so the surface lives as long as the pen does.
  cairo_surface_destroy(surface);
  // A surface that could not be made also puts its pen in an error state, so one check covers
  // both.
  if (const cairo_status_t status = cairo_status(pen()))
    throw BakeError("{}", cairo_status_to_string(status));
}

CairoImage::CairoImage(const Image& image, Color tint) : CairoImage(image.size) {
  std::uint32_t* word = words();
  for (std::size_t at = 0; at < image.bytes.size(); at += bytes_per_pixel) {
    const std::uint8_t* pixel = &image.bytes[at];
    const Color color = Color::rgb(pixel[0], pixel[1], pixel[2]) * tint;
    *word++ = std::uint32_t{pixel[3]} << 24 | color.red() << 16 | color.green() << 8 | color.blue();
  }
  // Cairo must be told of pixels written without it, or it may go on using what it had cached.
  cairo_surface_mark_dirty(surface());
}

Image CairoImage::pixels() const {
  Image image = Image::blank(size_);
  const std::uint32_t* word = words();
  std::uint8_t* const end = image.bytes.data() + image.bytes.size();
  for (std::uint8_t* pixel = image.bytes.data(); pixel != end; pixel += bytes_per_pixel) {
    const std::uint32_t argb = *word++;
    // Each byte keeps the low eight bits: 0x80FF4020 gives FF, 40, 20 and 80.
    pixel[0] = argb >> 16;
    pixel[1] = argb >> 8;
    pixel[2] = argb;
    pixel[3] = argb >> 24;
  }
  return image;
}

/// One a pixel, 0xAARRGGBB, with no gaps between the rows.
std::uint32_t* CairoImage::words() const {
  // Finishes any pending drawing before the memory is touched directly.
  cairo_surface_flush(surface());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

}  // namespace moss
