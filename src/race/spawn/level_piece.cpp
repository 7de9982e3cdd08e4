/*
 * Builds a level piece from its record, spawns the records nested in it, and keeps its drawing to
 * the world view.
 */
#include "race/spawn/level_piece.hpp"

#include "race/race_fields.hpp"
#include "race/race_views.hpp"
#include "race/spawn/map_spawn.hpp"

namespace moss {

void LevelPiece::init() {
  // The spawner calls this and the arming alarm calls it again, so the second call must do
  // nothing.
  if (std::exchange(inited, true)) return;
  const std::shared_ptr<LevelData> own = record();
  if (!own) return destroy();
  build();
  map_spawn_from_data(*this, own, own->world_pos);
}

void LevelPiece::on_draw(Renderer& renderer) {
  if (is_drawing_world(game())) draw_in_world(renderer);
}

VertexBuffer LevelPiece::load_mesh(VertexSlice slice) const {
  const std::optional<VertexBlob>& block = race_fields(game()).load_buffer;
  return VertexBuffer(block ? block->read(slice) : std::vector<Vertex>{});
}

}  // namespace moss
