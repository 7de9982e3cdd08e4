/*
 * Hangs the wall frames and runs each from its creation to the tap that opens its picture. An
 * alarm set on creation looks up the frame's picture, and a second alarm keeps inviting the player
 * until the tapped flag is stored in user data. All frames share that flag, so a tap on one ends
 * the invitations of the others.
 */
#include "coloring/frames/paint_picture.hpp"

#include "coloring/frames/frame_keys.hpp"
#include "coloring/gallery/composition.hpp"
#include "coloring/screen/coloring_control.hpp"
#include "core/rooms/room_change.hpp"

namespace moss {
namespace {

constexpr Vec2 frame_positions[]{{2255, 160}, {2450, 135}, {2645, 160}};
constexpr double frame_depth = 500;
constexpr Mounting on_canvas{.cache_prefix = "pic_house_", .face_scale = 2, .zoom = 2};
constexpr int rim_image = 1;  ///< Of the frame's sprite; image 0 is the canvas.
constexpr std::string_view tapped_flag = "anytime_clicked_pic_in_house";

}  // namespace

void PaintPicture::on_create() {
  set_sprite(sprite_asset(game(), "spr_paint_frame"));
  init_.set(1);
  if (!ud_get_bol(game(), tapped_flag)) wait_to_invite();
}

void PaintPicture::init() {
  name_paint = ud_get(game(), frame_key(ind), name_paint);
  if (is_picture_finished(game(), name_paint))
    spr_painted = init_pic(game(), name_paint, sprite(), on_canvas);
}

void PaintPicture::wait_to_invite() {
  invite_.set(seconds(random().integer(5, 10)));
}

void PaintPicture::invite() {
  // Asked again because the tap may have come during the wait. Returning here sets no new alarm,
  // which ends the cycle.
  if (ud_get_bol(game(), tapped_flag)) return;
  if (is_tutor_compl(game())) instance_create<PictureHelperBrush>(game(), position(), depth - 1);
  wait_to_invite();
}

void PaintPicture::on_action() {
  if (is_tutor_compl(game())) {
    ud_set_bol(game(), tapped_flag);
    globals().rm_paint_back = rm_house;
    choose_picture(game(), name_paint);
    // Puts the left edge of the view half a view before the frame: for x 2450 and a view 1000
    // wide, 1950.
    globals().kartina_set_cam_pos = x - view().game_width / 2;
    fade_to_room(game(), rm_painting);
  }
  globals().last_pic_house_tap = ind;
}

void PaintPicture::on_draw(Renderer& renderer) {
  if (spr_painted) {
    // The composed sprite is twice the size of the frame, so it is drawn at half the frame's scale
    // to fit.
    renderer.draw(spr_painted, position(), {.scale = look.scale / on_canvas.face_scale});
  } else {
    self_draw(renderer);
  }
  renderer.draw(sprite(), position(), {.frame = rim_image, .scale = look.scale});
}

void PictureHelperBrush::on_create() {
  if (ud_get_bol(game(), tapped_flag)) return destroy();
  set_sprite(loadSprite(game(), "paint/brush_n_picks.json", "anim_brush_n_picks"));
  // The real frame stands in for the animation's own.
  for (const auto* slot : {"pic_1", "border_1"})
    puppet.set_attachment(slot, sprite_asset(game(), "spr_mask_scr"));
}

void hang_wall_frames(Game& game) {
  int number = 0;
  // Counting up before use gives the frame at 2255 number 1, the first that has a key.
  for (const Vec2 position : frame_positions)
    game.world.create<PaintPicture>(position, frame_depth, ++number);
}

}  // namespace moss
