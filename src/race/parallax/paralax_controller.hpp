#pragma once

#include <vector>

#include "core/game_object.hpp"

namespace moss {

/// Draws a whole layered background by itself, behind all else in the world view of any room.
class ParalaxController final : public GameObject {
 public:
  struct Layer {
    Vec2 pos;
    double xspeed;                   ///< How fast it scrolls, as a share of the camera's speed.
    double yspeed;                   ///< Not applied: layers keep their height in the view.
    std::vector<SpritePtr> sprites;  ///< Drawn side by side, in turn.
  };

  std::vector<Layer> layers;
  bool clamp_bottom = true;  ///< No layer rises above a floor line.

 private:
  void on_create() override;
  void on_draw_begin(Renderer& renderer) override;

  void draw_layer(Renderer& renderer, Layer& layer, double scale) const;

  SpritePtr spr_main_bg;
  double gw = 1;  ///< The width of the UI view.
};

}  // namespace moss
