/*
 * Turns one mouse stroke into code for a hint hand. The object follows the pointer at each step,
 * the first press starts the list of points, and movement adds to it. The release logs the path in
 * two forms and destroys the object, so another stroke needs a new one.
 */
#include "shell/dev/helper_path_builder.hpp"

#include <span>

#include <fmt/core.h>

#include "core/analytics/debug_log.hpp"
#include "core/touch/mt_pool.hpp"

namespace moss {
namespace {

constexpr double point_spacing = 10;
constexpr double dot_radius = 5;
constexpr double line_width = 10;
constexpr int speed_percent = 50;

/// `base` is the code for the point from which the numbers count, and `origin` where that point lies now.
std::string hand_snippet(std::span<const Vec2> points, std::string_view base, Vec2 origin) {
  std::string code = "const PathPoint points[]{\n";
  for (const Vec2 point : points) {
    const Vec2 offset = point - origin;
    code += fmt::format("    {{{}Vec2{{{}, {}}}, {} / 100.0}},\n", base, std::lround(offset.x),
                        std::lround(offset.y), speed_percent);
  }
  return code +
         "};\n"
         "show_drag_hint(game(), points[0].at, std::rbegin(points)->at).path = Path(points, "
         "Path::Kind::straight);";
}

}  // namespace

void HelperPathBuilder::on_create() {
  mt_global = true;
  set_sprite(sprite_asset(game(), "spr_hand"));
}

void HelperPathBuilder::on_global_press() {
  if (points_.empty()) points_.push_back(mt_mouse());
}

void HelperPathBuilder::on_step() {
  move_to(touch_point(game()));
  // Only a move of more than 10 units from the last kept point adds another, so a resting pointer
  // does not fill the list.
  if (!points_.empty() && point_distance(points_.back(), position()) > point_spacing) {
    points_.push_back(position());
  }
}

void HelperPathBuilder::on_global_release() {
  if (points_.empty()) return;
  // The first form counts from the first point, so the path can start wherever its caller stands;
  // the second keeps room coordinates.
  dlog(game(), "// From the caller's position:\n" + hand_snippet(points_, "position() + ", points_.front()),
       "// In the room:\n" + hand_snippet(points_, "", {0, 0}));
  destroy();
}

void HelperPathBuilder::on_draw_end(Renderer& renderer) {
  self_draw(renderer);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    renderer.fill_circle(points_[i], dot_radius, colors::red);
    if (i > 0) renderer.draw_line(points_[i - 1], points_[i], line_width, colors::red);
  }
}

}  // namespace moss
