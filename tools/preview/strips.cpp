/*
 * Draws a row of frames for each chosen animation, under a heading with its name and length. A
 * first pass plays each animation to measure a cell that fits all its columns, since the sheet's
 * size must be known before its easel exists. A second pass plays them again and draws each cell
 * on a small easel, then copies it into the row. Both passes move the same player, so each has to
 * call play() and go_to_column() before it reads a box or a frame.
 */
#include <algorithm>

#include <fnmatch.h>

#include "bake/bake_error.hpp"
#include "bake/svg/svg_drawing.hpp"
#include "preview/easel.hpp"
#include "preview/preview.hpp"

namespace moss {
namespace {

constexpr int heading_height = 18;
constexpr double cell_margin = 8;  ///< Pixels.

// Keeps the order of the patterns, and an animation that matches two of them is listed twice. A
// skeleton without animations yields one empty name, so that it still gets a row.
std::vector<std::string> chosen_animations(const Skeleton& skeleton,
                                           const std::vector<std::string>& patterns) {
  const std::span<const std::string> all = skeleton.animation_names();
  if (patterns.empty())
    return all.empty() ? std::vector<std::string>{""} : std::vector(all.begin(), all.end());
  std::vector<std::string> chosen;
  for (const std::string& pattern : patterns) {
    const std::size_t before = chosen.size();
    std::copy_if(all.begin(), all.end(), std::back_inserter(chosen),
                 [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
    if (chosen.size() == before) throw BakeError("no animation matches \"{}\"", pattern);
  }
  return chosen;
}

/// From the animation's first frame to its end.
void go_to_column(SkeletonPlayer& player, int column, int columns) {
  // With 30 frames and 4 columns this gives 0, 10, 20 and 30. The lower limit of 1 keeps a single
  // column from dividing by zero; it shows frame 0.
  player.set_frame(std::round(player.frame_count() * column / std::max(1.0, columns - 1.0)));
}

struct Row {
  std::string animation;
  Rect view;  ///< Of each cell, in the skeleton's units.
  Size cell{0, 0};
};

// Visits the same columns that are drawn later, so no drawn pose exceeds the cell unless the
// options set a view. Leaves the player at the last column.
Row measure_row(SkeletonPlayer& player, Gallery& gallery, const PreviewOptions& options) {
  Rect reach;  // Includes the origin.
  for (int column = 0; column < options.frames; ++column) {
    go_to_column(player, column, options.frames);
    // A pose without a box joins the reach with itself and changes nothing.
    reach = reach.joined(gallery.bounds(player, true).value_or(reach));
  }
  // The margin is in pixels but the reach in units: at a scale of 0.5, 8 pixels are 16 units.
  const Rect view = options.view.value_or(reach.grown(cell_margin / options.scale));
  return {player.animation(), view, pixels_covering(view, options.scale)};
}

/// On an easel of its own, which cuts off what lies outside the view.
Gallery::Picture draw_cell(const SkeletonPlayer& player, const Row& row, Gallery& gallery,
                           const PreviewOptions& options) {
  Easel easel(row.cell, options.paper);
  const Transform place = Transform::place(-row.view.top_left() * options.scale, Vec2(options.scale));
  // Comes first, so that the skeleton covers the frame; the cross, the box and the number go on
  // top.
  easel.outline(Rect::at({0, 0}, row.cell), colors::silver);
  easel.draw(player, gallery, place);
  easel.cross(place.origin);
  if (const std::optional<Rect> box = gallery.bounds(player); box && options.boxes) {
    easel.outline(place.apply(*box), colors::red);
  }
  easel.label(fmt::format("{}", player.frame()), {0, 0});
  return {{.pixels = row.cell}, CairoImage(easel.pixels())};
}

}  // namespace

Image preview_strips(const std::string& skeleton, const PreviewOptions& options) {
  Gallery gallery(options.baked_data);
  SkeletonPlayer player = gallery.skeleton(skeleton, options.skin);

  std::vector<Row> rows;
  Vec2 size{0, 0};
  for (const std::string& animation : chosen_animations(player.skeleton(), options.animations)) {
    player.play(animation);
    const Vec2 cell = rows.emplace_back(measure_row(player, gallery, options)).cell;
    // The widest row sets the width, and the heights add up. One row of 8 cells of 100 x 60 needs
    // 800 x 78.
    size = {std::max(size.x, cell.x * options.frames), size.y + heading_height + cell.y};
  }
  // Checked before the easel of that size is made.
  if (std::max(size.x, size.y) > max_image_side) {
    throw BakeError("{} x {} pixels are too many: choose fewer animations or a smaller scale", size.x,
                    size.y);
  }

  Easel easel(size, colors::white);
  double top = 0;
  for (const Row& row : rows) {
    // Needed before the heading, because frame_count() is that of the animation being played.
    player.play(row.animation);
    easel.label(fmt::format("{} ({} frames)", row.animation, player.frame_count()), {0, top});
    top += heading_height;
    for (int column = 0; column < options.frames; ++column) {
      go_to_column(player, column, options.frames);
      easel.draw(draw_cell(player, row, gallery, options), Transform::place({column * row.cell.x, top}));
    }
    top += row.cell.y;
  }
  return easel.pixels();
}

}  // namespace moss
