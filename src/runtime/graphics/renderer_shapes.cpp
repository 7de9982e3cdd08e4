/*
 * Turns meshes, loose vertices, rectangles, circles and lines into work for the shared batch_.
 * Rectangles and lines go there as untextured quads through fill_quad(), while a circle becomes a
 * triangle strip and takes the path of loose vertices. Meshes, vertices and circles are first
 * tested against what state_ shows.
 */
#include "runtime/graphics/gl/draw_batch.hpp"
#include "runtime/graphics/gl/frozen_mesh.hpp"
#include "runtime/graphics/renderer.hpp"

namespace moss {
namespace {

constexpr int circle_corners = 48;

void fill_quad(DrawBatch& batch, const Transform& placement, const Rect& area, Color color, double alpha) {
  batch.add_quad({.texture = nullptr, .solid = alpha >= 1}, placement, area, {0, 0, 1, 1},
                 Vertex::at({0, 0}, color, alpha));
}

}  // namespace

void Renderer::draw(const VertexBuffer& mesh, Primitive primitive, const SpritePtr& texture) {
  if (mesh.vertex_count() < 3 || !state_.shows(mesh.mesh_->bounds)) return;
  const FrozenMesh& frozen = *mesh.mesh_;
  std::shared_ptr<Texture> level = texture_of(texture.get());
  if (level) {
    // Texels for one target pixel on both axes: 256 texels at 0.01 tiles a unit and 2 pixels a
    // unit give 1.28. The root of their product is the single average that level_for() takes.
    const Vec2 texels = Vec2(level->size()) * frozen.tiles_per_unit / state_.pixels_per_unit();
    level = level_for(level, std::sqrt(std::abs(texels.x * texels.y)));
  }
  batch_->draw({level, Sampling::repeating, frozen.tinted}, mesh.mesh_, primitive);
}

void Renderer::draw(std::span<const Vertex> vertices, Primitive primitive, const SpritePtr& texture) {
  if (state_.discard || !state_.shows(bounds_of(vertices))) return;
  batch_->add({texture_of(texture.get()), Sampling::repeating}, vertices, primitive);
}

void Renderer::fill_rect(const Rect& area, Color color, double alpha) {
  // The corners may come in any order.
  fill_quad(*batch_, {}, area.joined({area.right, area.bottom, area.left, area.top}), color, alpha);
}

void Renderer::fill_circle(Vec2 centre, double radius, Color color, double alpha) {
  if (!state_.shows(Rect::around(centre, Vec2{2 * radius}))) return;
  // The strip zigzags from the right to the left between the upper and the lower half.
  std::array<Vertex, circle_corners> strip;
  for (int i = 0; i < circle_corners; ++i) {
    // Corners run 0, 1, -1, 2, -2 and so on to 24, so each of the 48 is used once, 7.5 degrees
    // apart.
    const int corner = i % 2 == 0 ? -i / 2 : (i + 1) / 2;
    strip[i] = Vertex::at(centre + polar(radius, 360.0 * corner / circle_corners), color, alpha);
  }
  draw(strip, Primitive::triangle_strip);
}

void Renderer::draw_line(Vec2 from, Vec2 to, double width, Color color, double alpha) {
  // The quad lies along the x axis and is turned about `from`: a line from (0, 0) to (30, 40) of
  // width 4 is the area {0, -2, 50, 2}.
  fill_quad(*batch_, Transform::place(from, {1, 1}, point_direction(from, to)),
            {0, -width / 2, point_distance(from, to), width / 2}, color, alpha);
}

}  // namespace moss
