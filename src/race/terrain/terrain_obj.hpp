#pragma once

#include <optional>
#include <vector>

#include "race/spawn/level_piece.hpp"
#include "race/terrain/textured_mesh.hpp"
#include "runtime/physics/body.hpp"

namespace moss {

/// A piece of ground: a mesh with strips along its edges, solid along its outline or along those strips.
class TerrainObj final : public PieceOf<GroundRecord> {
 public:
  /// None for ground that is only scenery.
  std::optional<Body> fixtures;

 private:
  void build() override;
  void on_draw(Renderer& renderer) override;

  std::vector<Fixture> solid_parts() const;
  void draw_meshes(Renderer& renderer) const;

  std::vector<TexturedMesh> meshes_;  ///< The ground, then its strips.
};

}  // namespace moss
