#pragma once

#include "core/game_object.hpp"

namespace moss {

/// Builds the colouring screen around the current picture, and draws the table through whose window the
/// picture shows.
class ColoringControl final : public GameObject {
 public:
  /// The faces of a play button, for a screen that places one.
  SpritePtr spr_btn_play;
  SpritePtr spr_btn_stop;

  /// Shows the next picture (+1) or the previous one (-1), without leaving the room.
  void swap_coloring(int step);

 private:
  void on_create() override { build(); }
  void on_draw(Renderer& renderer) override { renderer.draw(spr_bg, world().room_size() / 2.0); }

  void build();
  void load_sprites();
  void create_palette(Color selected) const;
  void create_coin_markers() const;
  void create_gallery_button() const;

  SpritePtr spr_bg;
  SpritePtr spr_btn_clean;
  SpritePtr spr_color;
  SpritePtr spr_progress;
  SpritePtr spr_progress_bg;
  SpritePtr anim;  ///< The current picture's skeleton.
  SpritePtr spr_bgrid;
};

/// Fills rm_painting.
void build_coloring_screen(Game& game);

/// Has the room's controller change the picture.
void swap_coloring(Game& game, int step);

/// The picture so many places on in the list, which wraps round. One that is not listed stands before the
/// first.
std::string_view picture_beside(std::string_view picture, int step);

/// Makes a picture the one that the colouring screen shows, in later runs too.
void choose_picture(Game& game, std::string_view picture);

}  // namespace moss
