/*
 * Builds the race's background from a sky and five strips of three pieces each, and scrolls the
 * strips against the car's travel. The pieces of a strip share a group, through which a piece that
 * has dropped out on the left finds the last one and moves behind it. The horizontal position is
 * derived from xstart and the car, so lasting moves must change xstart and not x.
 */
#include "race/parallax/paralax_decor.hpp"

#include "core/text/text_sprite.hpp"
#include "race/parallax/wall_patterns.hpp"
#include "race/race_fields.hpp"
#include "race/race_views.hpp"

namespace moss {
namespace {

constexpr double strip_scale = 1.5;
constexpr int pieces_per_strip = 3;

struct Strip {
  Vec2 start;  ///< From a point half a view left of the UI view, and one view below the room's top.
  WallPattern picture;
  double depth;
  // At 1 the strip would ignore the car; the lower it is, the faster the strip moves back.
  double dep;
};

constexpr Strip race_strips[]{
    {{-1000, -130}, wall_pattern::hills, 1070, 0.8},
    {{-1000, -320}, wall_pattern::huge_clouds, 1071, 0.9},
    {{-600, -395}, wall_pattern::clouds, 1072, 0.93},
    {{-1000, -560}, wall_pattern::distant_clouds_2, 1073, 0.97},
    {{-1000, -560}, wall_pattern::distant_clouds, 1073, 0.97},
};

void build_strip(Game& game, const Strip& strip, double depth) {
  const SpritePtr picture = strip.picture.load(game);
  if (!picture) return;
  // Puts the origin at the bottom left, so a piece's position is where its bottom left corner
  // stands.
  picture->set_origin({0, picture->height()});

  const auto group = std::make_shared<ParalaxDecor::Group>();
  Vec2 at = Vec2{game.view.view_x - game.view.game_width / 2, game.view.game_height} + strip.start;
  for (int i = 0; i < pieces_per_strip; ++i) {
    auto& piece = instance_create<ParalaxDecor>(game, at, depth + strip.depth);
    piece.set_sprite(picture);
    piece.dep = strip.dep;
    piece.moving_groups = group;
    group->emplace_back(piece);
    // The unscaled width is right here, because follow_car scales xstart later: pieces 400 wide
    // start 400 apart, and are drawn 600 wide and 600 apart.
    at.x += text_render_get_width(*picture);
  }
}

}  // namespace

void build_race_background(Game& game, double depth) {
  auto& sky = instance_create<ParalaxDecor>(game, game.world.room_size() / 2.0, depth + 1100);
  sky.set_sprite(wall_pattern::sky.load(game));
  sky.is_bg = true;
  for (const Strip& strip : race_strips) build_strip(game, strip, depth);
}

void ParalaxDecor::on_create() {
  set_scale(strip_scale);
  inst_n = world().count<ParalaxDecor>();
  // The count grows with each piece, so pieces made in a row get different delays.
  check_.set(1 + inst_n);
}

void ParalaxDecor::recycle() {
  // The sky has no group and leaves here.
  if (!moving_groups || bbox().right >= world_camera(world()).left) return;
  const ParalaxDecor* last = nullptr;
  for (const Handle<ParalaxDecor>& piece : *moving_groups) {
    if (piece && (!last || piece->x > last->x)) last = piece.get();
  }
  if (!last || !last->sprite()) return;
  // With starts at 0, 400 and 800 and a width of 400, the first piece moves to 1200. Working in
  // xstart keeps the spacing exact, as the pieces of a strip share one dep.
  xstart = last->xstart + text_render_get_width(*last->sprite());
  follow_car();  // At once, or a piece that moves in the same step would take the same place.
}

void ParalaxDecor::follow_car() {
  // With a dep of 0.8, 100 units of driving move the piece 1.5 * 0.2 * 100 = 30 to the left.
  x = strip_scale * (xstart - (1 - dep) * race_fields(game()).car_pos_x);
}

void ParalaxDecor::on_end_step() {
  y = world_camera(world()).top + strip_scale * (ystart + view().game_height);
}

void ParalaxDecor::on_draw(Renderer& renderer) {
  if (!is_drawing_world(game())) return;
  // The sky is stretched over the whole camera, so its place in the room does not matter.
  if (is_bg) return renderer.draw_stretched(sprite(), world_camera(world()));
  follow_car();
  self_draw(renderer);
}

}  // namespace moss
