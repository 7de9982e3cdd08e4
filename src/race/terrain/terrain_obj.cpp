/*
 * Builds a piece of ground from its record: first the meshes, then, if the record asks for it, a
 * fixed body. The meshes are baked in level coordinates, so drawing moves them by the level's
 * offset and not by the object's position. The body is tied to the object instead.
 */
#include "race/terrain/terrain_obj.hpp"

#include "race/geometry/strips.hpp"
#include "race/race_physics.hpp"

namespace moss {
namespace {

// Adds the level's offset to every vertex: with pos {100, 0}, a vertex at {10, 5} is drawn at
// {110, 5}.
constexpr Shader shd_vertex_pos{
    .name = "shd_vertex_pos",
    .vertex = "uniform vec2 pos; vec2 place(vec2 position) { return position + pos; }",
};

}  // namespace

void TerrainObj::build() {
  look.blend = data->blend;
  meshes_.push_back(
      {load_mesh(data->vertex), Primitive::triangle_list, sprite_asset(game(), data->spr_tex_name)});
  for (const RoadRecord& road : data->roads) {
    meshes_.push_back(
        {load_mesh(road.vertex), Primitive::triangle_strip, sprite_asset(game(), road.spr_tex_name)});
  }

  const std::vector<Fixture> parts = solid_parts();
  // Leaves fixtures empty, which marks the ground as scenery.
  if (parts.empty()) return;
  Physics& physics = race_physics(world());
  physics.iterations = level_solver_iterations;
  fixtures.emplace(physics, *this, Motion::fixed, ContactRole{.kind = body_kind::terrain});
  for (const Fixture& part : parts) fixtures->bind(part);
}

std::vector<Fixture> TerrainObj::solid_parts() const {
  if (!data->phy_act) return {};
  // The closed outline takes precedence over the strips. If it is asked for but has no points, the
  // strips are still tried.
  if (data->phy_triangles && !data->points.empty()) {
    return {{Chain{.points = data->points, .closed = true}, {.collision_group = track_group}}};
  }
  if (data->phy_roads) return tr_roads_to_static_fixture(data->roads, track_group);
  return {};
}

void TerrainObj::on_draw(Renderer& renderer) {
  // Without the shader, which has nothing to move here, the renderer can skip what is out of view.
  if (shader_pos_sm == Vec2{0, 0}) {
    draw_meshes(renderer);
  } else {
    const auto shader = renderer.use_shader(shd_vertex_pos);
    renderer.set_uniform("pos", {shader_pos_sm.x, shader_pos_sm.y});
    draw_meshes(renderer);
  }
  // A developer aid that outlines the solid parts in red while shift is held.
  if (fixtures && game().is_developer_key_held(Key::shift)) fixtures->draw_outline(renderer, colors::red);
}

void TerrainObj::draw_meshes(Renderer& renderer) const {
  for (const TexturedMesh& mesh : meshes_) mesh.draw(renderer);
}

}  // namespace moss
