#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/math/geometry.hpp"

namespace moss {

inline constexpr int bytes_per_pixel = 4;
/// Larger files are refused unread, so that a damaged one cannot ask for all the memory there is.
inline constexpr int max_image_side = 8192;

/// Pixels in memory: red, green, blue and alpha bytes, premultiplied, in rows from the top.
struct Image {
  Size size{0, 0};
  std::vector<std::uint8_t> bytes;

  /// Fully transparent.
  static Image blank(Size size);

  /// Where a pixel's bytes start.
  std::size_t offset(Size pixel) const {
    return (static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * bytes_per_pixel;
  }
  int alpha_at(Size pixel) const { return bytes[offset(pixel) + 3]; }
};

/// An Image has red first; a driver may want blue there.
enum class ChannelOrder { red_first, blue_first };

void swap_red_and_blue(Image& image);

/// How a picture's pixels lie in room units. The bake writes it into each PNG, ahead of the pixels, so that a
/// sprite can be measured without being decoded.
struct PictureInfo {
  Size pixels{0, 0};  ///< Of the whole file; frames stand side by side.
  int frames = 1;
  double density = 1;   ///< Pixels a unit.
  Vec2 origin{0, 0};    ///< Units from a frame's top-left corner.
  Rect bounds;          ///< The bounding box, in units from a frame's top-left corner.
  bool opaque = false;  ///< No pixel lets anything through, so it can be drawn without blending.

  Size frame_pixels() const { return {pixels.x / frames, pixels.y}; }
  /// Where a frame lies in the file, in pixels.
  Rect frame_area(int index) const { return Rect::at({index * frame_pixels().x, 0}, frame_pixels()); }
  Vec2 frame_size() const { return Vec2{frame_pixels()} / density; }
};

/// The start of a picture's file that is enough for read_picture_info.
inline constexpr std::size_t picture_header_bytes = 512;

/// Of a PNG or a WebP file. One without our notes is one frame at density 1, all of it inside the bounding
/// box.
std::optional<PictureInfo> read_picture_info(std::string_view file);
/// A PNG or a WebP file.
std::optional<Image> decode_picture(std::string_view file);

/// Favours speed over size: for what the game saves as it plays, and for other programs to read.
std::string encode_png(const Image& image, const std::optional<PictureInfo>& info = std::nullopt);
/// Lossless WebP, with the notes: the bake's pictures, about half the size of a PNG.
std::string encode_picture(const Image& image, const PictureInfo& info);

/// Adds a text under a keyword, ahead of the pixels, where whoever reads only the pixels passes it by.
std::string with_png_text(std::string png, std::string_view keyword, std::string_view text);
/// The text under the keyword ahead of the pixels; none when there is none, or it is damaged.
std::optional<std::string> find_png_text(std::string_view png, std::string_view keyword);

/// The pixels of `area` that are not fully transparent, in pixels from its corner; none when all are.
std::optional<Rect> visible_bounds(const Image& image, const Rect& area);

}  // namespace moss
