/*
 * Draws a sky and rows of repeating pictures that scroll at different speeds. The layers are
 * chosen once, by room, and on each draw of the world view they are placed from the camera's
 * distance to where it stood at creation. Only a layer's own position is kept between draws, and
 * it changes when its row has to leap to keep up with the camera.
 */
#include "race/parallax/paralax_controller.hpp"

#include "race/parallax/wall_patterns.hpp"
#include "race/race_views.hpp"

namespace moss {

void ParalaxController::on_create() {
  const Vec2 start = world_camera(world()).centre();
  xstart = start.x;
  ystart = start.y;
  depth = 0;
  gw = view().game_width;
  spr_main_bg = wall_pattern::sky.load(game());

  const auto add_layer = [&](const WallPattern& pattern, double speed, double below = 0) {
    const SpritePtr picture = pattern.load(game());
    // A picture that fails to load adds no layer, so draw_layer can count on a first sprite. Two
    // copies make the row.
    if (picture) layers.push_back({start + Vec2{0, below}, speed, speed, {picture, picture}});
  };
  if (world().room() == rm_race) {
    add_layer(wall_pattern::distant_clouds, 0.95);
    add_layer(wall_pattern::distant_clouds_2, 0.9);
    add_layer(wall_pattern::clouds, 0.85);
    add_layer(wall_pattern::huge_clouds, 0.8);
    add_layer(wall_pattern::hills, 0.75);
  } else {
    add_layer({"spr_paralax_gora", "sprites/spr_paralax_gora.png"}, 0.9, view().game_height / 2 + 100);
    add_layer({"spr_paralax_front", "sprites/spr_paralax_front.png"}, 0.3, view().game_height / 2 + 150);
  }
}

void ParalaxController::on_draw_begin(Renderer& renderer) {
  if (!is_drawing_world(game())) return;
  const Rect& camera = world_camera(world());
  // Grows with the camera's width, so zooming out does not shrink the background in the view: a
  // camera 1600 wide over a UI 800 wide gives 2.4.
  const double scale = camera.width() / gw * 1.2;
  renderer.draw(spr_main_bg, camera.centre(), {.scale = Vec2{scale}});
  for (Layer& layer : layers) draw_layer(renderer, layer, scale);
}

void ParalaxController::draw_layer(Renderer& renderer, Layer& layer, double scale) const {
  const Rect& camera = world_camera(world());
  const Vec2 centre = camera.centre();
  // With an xspeed of 0.95, a camera 1000 units right of its start takes the layer 50 along.
  // Vertically the layer goes the whole way with the camera.
  Vec2 at = layer.pos + (centre - start_position()) * Vec2{1 - layer.xspeed, 1};

  // Keeps the row's start between one and two rows left of the centre.
  const std::size_t count = layer.sprites.size();
  const double first_width = layer.sprites.front()->width();
  const double row = first_width * static_cast<double>(count);
  const double leap = count % 2 == 0 ? row : row - first_width;
  // Changes the stored position but not the one used below, so a leap shows from the next draw on.
  if (at.x > centre.x - row) layer.pos.x -= leap;
  if (at.x < centre.x - 2 * row) layer.pos.x += leap;

  for (std::size_t i = 0;; i = (i + 1) % count) {
    const SpritePtr& picture = layer.sprites[i];
    const Vec2 size = picture->size() * scale;
    if (clamp_bottom) at.y = std::max(at.y, centre.y + camera.height() - size.y / 2);
    const double right = at.x + size.x / 2;
    if (right >= centre.x) renderer.draw(picture, at, {.scale = Vec2{scale}});
    // A picture without width would never move the loop forward, so it ends the row.
    if (right >= centre.x + camera.width() || size.x <= 0) return;
    at.x += size.x;
  }
}

}  // namespace moss
