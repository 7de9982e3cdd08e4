#pragma once

#include <vector>

#include "coloring/picture/painting.hpp"

namespace moss {

/// What the shaders show in each region.
struct ShownColors {
  std::array<float, 3 * std::size_t{region_limit}> col_tar{};  ///< Red, green and blue, from 0 to 1.
  PerRegion<float> col_mix{};  ///< 0 shows the artwork as drawn, 1 fully coloured.

  /// Only `mix` of the way from white to the colour, and only that far mixed in.
  void set(int region, Color color, double mix);
  friend bool operator==(const ShownColors&, const ShownColors&) = default;
};

/// The circle in which a region's new colour spreads from the finger.
struct Reveal {
  static constexpr int no_region = 255;
  /// A circle this large reaches every point of the picture from any other.
  static constexpr double full_radius = 1024;

  int fade_idx = no_region;
  Color fade_col;  ///< The old colour, which still shows outside the circle.
  Vec2 fade_pos{0, 0};
  double fade_rad = 8;

  bool fade() const { return fade_idx != no_region; }  ///< It is growing.
  friend bool operator==(const Reveal&, const Reveal&) = default;
};

/// The passing looks between one state of the painting and the next: reveals, erase fades and the hint's
/// pulse.
class PaintEffects {
 public:
  explicit PaintEffects(const Painting& painting = {});

  const ShownColors& shown() const { return shown_; }
  const Reveal& reveal() const { return reveal_; }

  /// Also ends the pulse, and the region's erase fade.
  void start_reveal(int region, Color from, Color to, Vec2 centre);
  void start_erase_fade(int region, Color from);
  void start_pulse(int region);

  /// Once a drawn frame.
  void grow_reveal();
  /// Once a step. True in the step in which the pulse has run out.
  bool advance_pulse();
  void advance_erase_fades();

 private:
  struct EraseFade {
    int clean_targ;
    Color clean_color;
    int clean_count;  ///< Steps left.
  };

  bool help_show() const { return help_targ.has_value(); }  ///< A pulse is running.
  void end_pulse();

  ShownColors shown_;
  Reveal reveal_;
  std::vector<EraseFade> erase_fades_;
  std::optional<int> help_targ;  ///< The region that pulses.
  int help_count = 0;            ///< Steps of the pulse left.
};

}  // namespace moss
