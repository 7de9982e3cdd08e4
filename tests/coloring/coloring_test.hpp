#pragma once

#include <map>

#include "coloring/files/painting_files.hpp"
#include "coloring/files/painting_saves.hpp"
#include "coloring/picture/coloring_picture.hpp"
#include "coloring/screen/palette.hpp"
#include "support/game_test.hpp"

namespace moss {

/// Plays on the colouring screen.
class ColoringTest : public GameTest {
 public:
  static constexpr Color orange = coloring_palette[0];
  static constexpr Color blue = coloring_palette[4];

  /// Starts a run on the screen, as if from the first wall frame.
  void open(std::string_view name = "dogs") {
    set_stored("last_coloring", std::string(name));
    launch_bare();
    go_to(rm_painting);
  }

  ColoringPicture& picture() { return the<ColoringPicture>(); }
  const Painting& painting() { return picture().painting(); }

  /// Where the hint shows a finger reaching the region of the picture at rest.
  Vec2 spot_of(int region) {
    const auto [spot, is_new] = spots_.try_emplace({picture().numb, region});
    if (is_new) spot->second = the<ColoringHelpMap>().spot_inside(region).value().fingertip;
    return spot->second;
  }
  void tap_region(int region) { tap(spot_of(region)); }
  /// Taps every region below `end`, or all of them.
  void paint_regions(std::optional<int> end = std::nullopt) {
    for (int region = 0; region < end.value_or(painting().slots_cnt()); ++region) tap_region(region);
  }
  /// Stores a painting, without its export, for the next time that the picture opens.
  void store_painted(std::string_view name, int regions) {
    RegionColors colors;
    std::fill_n(colors.begin(), regions, blue);
    write_colors(game(), name, colors);
  }

  ColoringColorBtn& paint_blob(Color color) {
    return the<ColoringColorBtn>([&](const ColoringColorBtn& blob) { return blob.col == color; });
  }
  void take_eraser() { tap(the<ColoringCleanBtn>()); }
  void let_the_bar_settle() { step(seconds(2)); }
  /// Gives the export the frames in which it is drawn, and waits until the saves are on the disk.
  void let_the_saves_land() {
    step(7);
    painting_saves(game()).wait_for_all(game());
  }

  /// What the screen shows at a point of the room. Takes one step.
  Color seen_at(Vec2 point) {
    const Image screen = screenshot();
    return color_at(screen, game().screen.to_window(point));
  }
  static Color color_at(const Image& image, Size pixel) {
    const std::uint8_t* bytes = &image.bytes[image.offset(pixel)];
    return Color::rgb(bytes[0], bytes[1], bytes[2]);
  }

 private:
  std::map<std::pair<std::string, int>, Vec2> spots_;
};

/// Allows for the paper's squares, and for paint being a little paler than in the pot.
MATCHER_P(LooksLike, paint, "") {
  constexpr int slack = 16;
  *result_listener << "seen: " << arg.red() << " " << arg.green() << " " << arg.blue();
  return std::abs(arg.red() - paint.red()) < slack && std::abs(arg.green() - paint.green()) < slack &&
         std::abs(arg.blue() - paint.blue()) < slack;
}

}  // namespace moss
