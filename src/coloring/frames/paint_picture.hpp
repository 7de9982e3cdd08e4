#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// A frame on the wall of the house. It shows its picture once that is finished, and a tap opens the picture.
class PaintPicture final : public Btn {
 public:
  explicit PaintPicture(int number) : ind(number) {}

  const int ind;  ///< From 1: the frames are known as PaintPic1, PaintPic2 and PaintPic3.

  void on_action() override;
  std::string type_name() const override { return "PaintPic" + std::to_string(ind); }

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;

  void init();
  void invite();
  void wait_to_invite();

  std::string name_paint = "dogs";
  SpritePtr spr_painted;  ///< None while the canvas is bare.
  Alarm init_{*this, [this] { init(); }};
  Alarm invite_{*this, [this] { invite(); }};
};

/// A brush that paints over a frame once, to show a player who has never tapped one what it is for.
class PictureHelperBrush final : public GameObject {
 private:
  void on_create() override;
  void on_animation_end() override { destroy(); }
};

/// Hangs the three frames in the house's game room.
void hang_wall_frames(Game& game);

}  // namespace moss
