#pragma once

#include <vector>

#include "core/game_object.hpp"

namespace moss {

/// The walls and floors of the four rooms, and all in them that never moves.
class HouseBackdrop final : public GameObject {
 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;
  void draw_walls(Renderer& renderer) const;

  std::vector<SpritePtr> walls_;
  std::vector<SpritePtr> pictures_;
};

}  // namespace moss
