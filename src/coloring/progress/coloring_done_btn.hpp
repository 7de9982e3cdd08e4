#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// The tick that comes up when the picture is nearly finished. It leads on to the next picture, or back to
/// the wall on which this one will hang.
class ColoringDoneBtn final : public Btn {
 public:
  static constexpr std::string_view layout_key = "paint_done_btn";

  void show();
  void hide();
  void on_action() override;

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;

  void start_fade();
  void continue_fade();

  bool vis = true;  ///< It takes touches, whatever its opacity is yet.
  Alarm start_fade_{*this, [this] { start_fade(); }};
};

}  // namespace moss
