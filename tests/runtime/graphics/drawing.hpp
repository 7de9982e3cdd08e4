#pragma once

#include <array>

#include <gmock/gmock.h>

#include "platform/gl_context.hpp"
#include "runtime/graphics/renderer.hpp"

namespace moss {

/// Red, green, blue and alpha, premultiplied.
using Pixel = std::array<int, 4>;

namespace pixels {
inline constexpr Pixel none{0, 0, 0, 0};
inline constexpr Pixel red{255, 0, 0, 255};
inline constexpr Pixel green{0, 255, 0, 255};
inline constexpr Pixel blue{0, 0, 255, 255};
inline constexpr Pixel white{255, 255, 255, 255};
inline constexpr Pixel half_red{128, 0, 0, 128};
}  // namespace pixels

inline Pixel pixel_at(const Image& image, Size at) {
  const auto* bytes = &image.bytes.at(image.offset(at));
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

/// Drivers round differently.
MATCHER_P(IsAbout, expected, "") {
  return std::equal(arg.begin(), arg.end(), expected.begin(),
                    [](int a, int b) { return std::abs(a - b) <= 3; });
}

/// An image drawn as rows of letters, each a block of pixels: Red, Green, Blue, White, half red and '.'.
inline Image image_of(const std::vector<std::string>& rows, Size block = {1, 1}) {
  const std::array palette{pixels::none, pixels::red,   pixels::green,
                           pixels::blue, pixels::white, pixels::half_red};
  Image image = Image::blank(Size(rows.front().size(), rows.size()) * block);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      const Pixel& pixel = palette.at(std::string_view(".RGBWr").find(rows[y / block.y][x / block.x]));
      std::copy(pixel.begin(), pixel.end(), &image.bytes[image.offset({x, y})]);
    }
  }
  return image;
}

inline SpritePtr sprite_of(const std::vector<std::string>& rows, Size block = {1, 1}, double density = 1) {
  return std::make_shared<Sprite>(image_of(rows, block), density);
}

/// A renderer that draws on a transparent canvas, one pixel a unit.
class Drawing : public testing::Test {
 protected:
  static constexpr Size canvas_size{64, 64};
  static constexpr Rect whole_canvas{0, 0, 64, 64};

  Pixel at(int x, int y) { return pixel_at(renderer.read(canvas, Rect::at({x, y}, {1, 1})), {0, 0}); }
  /// The box around all that was drawn.
  std::optional<Rect> marked() { return visible_bounds(renderer.read(canvas), whole_canvas); }

  OffscreenContext context{canvas_size};
  Package package{POCKETMOSS_BAKED_DATA};
  TextRenderer text{package};
  Renderer renderer{text};
  Surface canvas{canvas_size};
  Renderer::Scope on_canvas = renderer.use_target(canvas);
};

}  // namespace moss
