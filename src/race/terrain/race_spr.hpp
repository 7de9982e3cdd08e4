#pragma once

#include "race/spawn/level_piece.hpp"

namespace moss {

/// A picture of the scenery.
class RaceSpr final : public PieceOf<SpriteRecord> {
 public:
  /// Where it is drawn: a hanging picture never lets the view see past its top edge.
  Vec2 shown_at() const;

 private:
  void build() override;
  void draw_in_world(Renderer& renderer) override { self_draw(renderer, shown_at(), look); }
};

}  // namespace moss
