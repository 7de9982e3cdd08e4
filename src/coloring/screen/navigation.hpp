#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

class ColoringNextBtn final : public Btn {
 public:
  static constexpr std::string_view layout_key = "paint_btn_next";

  void on_action() override;

 private:
  void on_create() override;
};

/// Turns back to the previous picture, on a screen that places it.
class ColoringPrewBtn final : public Btn {
 public:
  static constexpr std::string_view layout_key = "paint_btn_prew";

  void on_action() override;

 private:
  void on_create() override;
};

/// Returns to the room from which the player came to paint.
class ColoringBtnBack final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
};

/// Goes to a room without a transition. On the colouring screen it is the gallery button.
class GoToRoom final : public Btn {
 public:
  RoomId go_to_room;
  SpritePtr& spr_glif = glif;

  void on_action() override;
};

}  // namespace moss
