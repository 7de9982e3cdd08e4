#include "coloring/gallery/gallery_buttons.hpp"

#include "coloring/coloring_event.hpp"
#include "coloring/files/painting_files.hpp"
#include "coloring/gallery/composition.hpp"
#include "coloring/screen/coloring_control.hpp"
#include "core/drawing/cut_out.hpp"
#include "core/rooms/room_change.hpp"
#include "core/util/utilities.hpp"

namespace moss {
namespace {

constexpr Mounting on_tile{.cache_prefix = "pic_galery_p_", .face_scale = 1, .zoom = 1};

// From the top of the view: the band under which the tiles scroll away, and the band in which they take no
// press.
constexpr double header_height = 110;
constexpr double untouchable_height = 120;

/// The width over which a tile fades toward the edge of the list: the farther out it is, the wider.
double fade_width(const Rect& tile, const ViewFields& view) {
  constexpr double widest = 200;
  constexpr double travel = 140;
  constexpr double overhang = 100;
  const double below_top = lecf(0, travel, tile.top - view.view_y);
  const double above_bottom = lecf(0, travel, view.view_y_2 + overhang - tile.bottom);
  return widest * (1 - std::min(below_top, above_bottom));
}

}  // namespace

void ColoringGaleryBtn::on_create() {
  spr_border = loadSprite(game(), "paint/spr_gallery_border.png", "pic_galery_border");
}

void ColoringGaleryBtn::init() {
  set_sprite(loadSprite(game(), "paint/spr_gallery_" + name + ".png", "pic_galery_" + name));
  if (has_export(game(), name)) spr_painted = init_pic(game(), name, sprite(), on_tile);
}

void ColoringGaleryBtn::on_press() {
  Btn::on_press();
  if (mt_mouse_y < view().view_y + untouchable_height) cancel_tap();
}

void ColoringGaleryBtn::on_action() {
  choose_picture(game(), name);
  send_coloring_event(game(), "change_picture", name);
  fade_to_room(game(), rm_painting);
}

void ColoringGaleryBtn::on_draw(Renderer& renderer) {
  const Rect list{-3000, view().view_y + header_height, 4000, view().view_y_2};
  const CutOut within_list(renderer, list, fade_width(bbox(), view()));
  draw_over(renderer, spr_painted ? spr_painted : sprite());
  draw_over(renderer, spr_border);
}

void ColoringGaleryBack::on_create() {
  set_round_face(sprite_asset(game(), "arrow"));
  track_back_key = true;
}

void ColoringGaleryBack::on_action() {
  send_coloring_event(game(), "change_picture_return_button");
  fade_to_room(game(), rm_painting);
}

}  // namespace moss
