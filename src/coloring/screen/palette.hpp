#pragma once

#include <array>

#include "core/dialogs/dlg_btn.hpp"

namespace moss {

using ColoringPalette = std::array<Color, 12>;

/// A new picture starts with the first. The last is not quite white, since white means unpainted.
inline constexpr ColoringPalette coloring_palette{
    Color::hex(0xFF981F), Color::hex(0x282A2D), Color::hex(0xFE8FA5), Color::hex(0x4DCEFF),
    Color::hex(0x0053F5), Color::hex(0x808081), Color::hex(0xFFFB15), Color::hex(0xBF5914),
    Color::hex(0x79DD23), Color::hex(0xFF4100), Color::hex(0x9437D9), Color::hex(0xF1F7FC)};

/// A blob of paint in the colour `col`. It acts at the press, and leaves the other buttons alone.
class ColoringColorBtn final : public DlgBtn {
 public:
  static std::string layout_key(int index) { return "game_paint_color_pos_" + std::to_string(index); }

  explicit ColoringColorBtn(int index) : index_(index) {}

  bool selected = false;

  void on_press() override;
  void describe(ValueMap& fields) const override { fields["ind"] = static_cast<double>(index_); }

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;

  int index_;  ///< In the palette.
  double disc_radius_ = 0;
  SpritePtr light_;
};

/// The eraser. It too acts at the press.
class ColoringCleanBtn final : public Btn {
 public:
  static constexpr std::string_view layout_key = "paint_btn_clean";

  bool active = false;

  void on_press() override;

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;

  SpritePtr stroke_;  ///< Grows behind it while it is selected.
  double stroke_scale_ = 0;
};

}  // namespace moss
