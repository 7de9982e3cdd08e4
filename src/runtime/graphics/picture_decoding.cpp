/*
 * Turns a picture's source into pixels ready for upload, along with the areas of each frame that
 * drawing may skip or draw without blending. The pixels are fetched and checked against the
 * promised size, then each frame of the strip is measured unless the picture is known to be
 * opaque, and last the channels are put in the driver's order.
 */
#include "runtime/graphics/picture_decoding.hpp"

namespace moss {
namespace {

/// In pixels. Drawing a smaller band apart from the rest costs more than it saves.
constexpr double min_solid_area = 256 * 128;

bool is_row_solid(const Image& image, const Rect& area, int y) {
  for (int x = static_cast<int>(area.left); x < area.right; ++x)
    if (image.alpha_at({x, y}) != 255) return false;
  return true;
}

/// The longest run of rows of `area` that let nothing through.
Rect solid_band(const Image& image, const Rect& area) {
  // A see-through row moves the top of the run down to its bottom, leaving it empty. With only row
  // 1 of five see-through, the run ends as rows 2 to 4. Of equally long runs the first is kept.
  Rect longest;
  Rect run{0, 0, area.width(), 0};
  for (int y = 0; y < image.size.y; ++y) {
    run.bottom = y + 1;
    if (!is_row_solid(image, area, y)) run.top = run.bottom;
    if (run.height() > longest.height()) longest = run;
  }
  // A band over the whole frame counts however small it is; a partial one 200 wide and 100 high,
  // 20000 pixels, falls short of 32768 and is dropped.
  const bool is_worth_it =
      longest.size() == area.size() || longest.width() * longest.height() >= min_solid_area;
  return is_worth_it ? longest : Rect{};
}

}  // namespace

std::optional<Image> fetch_pixels(const PixelSource& source, const PictureInfo& info) {
  if (!info.frame_area(0).has_area()) return std::nullopt;
  std::optional<Image> image = source();
  if (image && image->size != info.pixels) return std::nullopt;
  return image;
}

void PictureDecoding::run() {
  std::optional<Image> image = fetch_pixels(source_, info_);
  if (!image) return;

  // Frame 0 starts at the strip's corner, so its area serves as the full area of any frame in that
  // frame's own pixels. An opaque picture keeps these values.
  frames.assign(info_.frames, {.visible = info_.frame_area(0), .solid = info_.frame_area(0)});
  for (int i = 0; i < info_.frames && !info_.opaque; ++i) {
    frames[i].visible = visible_bounds(*image, info_.frame_area(i)).value_or(Rect{});
    frames[i].solid = solid_band(*image, info_.frame_area(i));
  }
  strip = std::move(*image);
  if (order_ == ChannelOrder::blue_first) swap_red_and_blue(strip);
}

}  // namespace moss
