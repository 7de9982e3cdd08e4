/*
 * Builds a road from its record as up to two textured strips and one kinematic body, and lets that
 * body be switched off for a few steps.
 */
#include "race/terrain/sp_road.hpp"

#include "race/race_physics.hpp"

namespace moss {

void SpRoad::build() {
  const auto add_strip = [this](std::size_t index, const std::string& texture) {
    // A record may have fewer than two vertex slices; the strip is then left out.
    if (index >= data->vertexes.size()) return;
    strips_.push_back(
        {load_mesh(data->vertexes[index]), Primitive::triangle_strip, sprite_asset(game(), texture)});
  };
  add_strip(1, data->road_tex_t_name);
  add_strip(0, data->road_tex_name);

  Chain surface{data->detail_points};
  // Shifts a copy of the points, so the record keeps its own.
  for (Vec2& point : surface.points) point.y += data->phy_height;
  Physics& physics = race_physics(world());
  physics.iterations = level_solver_iterations;
  body_.emplace(physics, *this, Motion::kinematic, ContactRole{.kind = body_kind::road});
  body_->bind({std::move(surface), {.friction = 100, .collision_group = track_group, .one_way = true}});
}

void SpRoad::let_through() {
  set_solid(false);
  // The alarm makes the road solid again after five steps.
  close_again_.set(5);
}

void SpRoad::set_solid(bool solid) {
  // Before build has run there is no body to switch.
  if (body_) body_->set_active(solid);
}

void SpRoad::draw_in_world(Renderer& renderer) {
  for (const TexturedMesh& strip : strips_) strip.draw(renderer);
}

}  // namespace moss
