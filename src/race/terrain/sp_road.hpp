#pragma once

#include <optional>
#include <vector>

#include "race/spawn/level_piece.hpp"
#include "race/terrain/textured_mesh.hpp"
#include "runtime/physics/body.hpp"

namespace moss {

/// A one-way road: wheels drive on it, and pass through it from below.
class SpRoad final : public PieceOf<ObjectRecord> {
 public:
  /// Stops being solid for a moment.
  void let_through();
  bool is_solid() const { return body_ && body_->is_active(); }

 private:
  void build() override;
  void draw_in_world(Renderer& renderer) override;

  void set_solid(bool solid);

  std::vector<TexturedMesh> strips_;  ///< From back to front.
  std::optional<Body> body_;
  Alarm close_again_{*this, [this] { set_solid(true); }};
};

}  // namespace moss
