/*
 * Draws the still scenery of the house in two layers: four tiled wall strips side by side, then a
 * list of pictures at fixed room positions. The sprites are loaded once on creation into two
 * vectors that keep the order of the tables, and drawing relies on that order to match each
 * picture with its place.
 */
#include "pet_home/house/house_backdrop.hpp"

#include <fmt/format.h>

#include "pet_home/house/house_camera.hpp"

namespace moss {
namespace {

/// From left to right. Each is one strip of wall and floor, repeated.
constexpr std::string_view walls[]{"bedroom/wall", "game_room/wall", "kitchen/wall", "bathroom/wall"};
// (5800 + 200) / 4 = 1500, so the walls meet at 1300, 2800 and 4300. The posts and arches below
// stand on those joins and must be moved if the house's ends or the number of walls change.
constexpr double wall_width = (house_right - house_left) / std::size(walls);

struct FixedPicture {
  std::string_view name;
  Vec2 centre;
};

/// From back to front.
constexpr FixedPicture fixed_pictures[]{
    {"bedroom/wardrobe", {-72, 245}},
    {"bedroom/window", {200, 170}},
    {"bedroom/armchair", {160, 355}},
    {"bedroom/nightstand", {322, 345}},
    {"bedroom/mobile", {590, 55}},
    {"bedroom/fairy_lights", {1000, 32}},
    {"bedroom/book_shelf", {885, 260}},
    {"bedroom/dresser", {930, 360}},
    {"bedroom/owl_clock", {1110, 128}},

    {"game_room/toy_shelf", {1490, 140}},
    {"game_room/wall_bars", {1685, 250}},
    {"game_room/rainbow", {1858, 142}},
    {"game_room/plane", {2060, 60}},

    {"kitchen/curtain_rod", {3095, 58}},
    {"kitchen/sill", {3095, 293}},
    {"kitchen/jar_shelves", {3362, 170}},
    {"kitchen/vegetable_rack", {3378, 355}},
    {"kitchen/fruit_bowl", {3532, 92}},
    {"kitchen/splashback", {3937, 225}},
    {"kitchen/wall_cupboard", {3698, 88}},
    {"kitchen/hood", {3850, 36}},
    {"kitchen/pan_rail", {4165, 118}},
    {"kitchen/sink", {4166, 325}},
    {"kitchen/lamp", {3362, 14}},

    {"bathroom/washstand", {4425, 255}},
    {"bathroom/whale", {4790, 118}},
    {"bathroom/towel_rail", {4840, 236}},
    {"bathroom/shelf", {5050, 242}},
    {"bathroom/basket", {4950, 378}},
    {"bathroom/porthole", {5255, 120}},
    {"bathroom/washing_line", {5620, 150}},
    {"bathroom/washer", {5680, 325}},
    {"bathroom/stool", {5510, 482}},
    {"bathroom/lamp", {5040, 14}},

    {"post", {1300, 288}},
    {"post", {2800, 288}},
    {"post", {4300, 288}},
    {"arch", {1300, -23}},
    {"arch", {2800, -23}},
    {"arch", {4300, -23}},
};

SpritePtr load(Game& game, std::string_view name) {
  // The path serves as both file and sprite name: "kitchen/sink" becomes
  // "rooms/house/kitchen/sink.png".
  const std::string file = fmt::format("rooms/house/{}.png", name);
  return loadSprite(game, file, file);
}

}  // namespace

void HouseBackdrop::on_create() {
  for (const std::string_view name : walls) walls_.push_back(load(game(), name));
  // One sprite for each row, in table order, even where a name repeats as the posts do. on_draw()
  // pairs the two by index, so skipping a row here would shift all later pictures.
  for (const FixedPicture& picture : fixed_pictures) pictures_.push_back(load(game(), picture.name));
}

// The renderer skips what lies outside the view.
void HouseBackdrop::on_draw(Renderer& renderer) {
  // The walls must come first, or they would cover the pictures. Their unblended mode is confined
  // to this call.
  draw_walls(renderer);
  for (std::size_t i = 0; i < pictures_.size(); ++i) renderer.draw(pictures_[i], fixed_pictures[i].centre);
}

void HouseBackdrop::draw_walls(Renderer& renderer) const {
  // They are opaque, and fill the screen much faster unblended.
  const Renderer::Scope opaque = renderer.use_blend(Blend::off);
  double left = house_left;
  for (const SpritePtr& strip : walls_) {
    // Each strip is centred on the screen's height and keeps its own height, so strips of
    // different heights still share a middle line.
    const Rect wall = Rect::at({left, screen_centre.y - strip->height() / 2}, {wall_width, strip->height()});
    // The tiling starts at the wall's own corner, so each room's pattern begins at its left edge.
    renderer.draw_tiled(strip, wall, wall.top_left());
    left = wall.right;
  }
}

}  // namespace moss
