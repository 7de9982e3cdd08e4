/*
 * Creates the common dialog elements at the places their layout keys give and fills them in. Each
 * function goes through ins_element, which also hands the new element to the dialog, and returns
 * it so that the caller can adjust it further.
 */
#include "shell/dialogs/elements.hpp"

namespace moss {

DlgBtn& ins_btn(Dlg& dialog, std::string_view key, ButtonContent content) {
  auto& button = ins_element<DlgBtn>(dialog, LayoutTable::buttons, key, content.depth);
  // A button without a face of its own gets the wide default one.
  button.set_sprite(content.face ? content.face : sprite_asset(dialog.game(), "spr_btnSettings2"));
  button.spr = std::move(content.label);
  button.fnt_color = content.color;
  button.glif = std::move(content.glyph);
  button.use = std::move(content.action);
  button.track_back_key = content.takes_back_key;
  return button;
}

DlgText& ins_text(Dlg& dialog, std::string_view key, double depth, SpritePtr text, Color color,
                  Callback on_tap) {
  auto& element = ins_element<DlgText>(dialog, LayoutTable::texts, key, depth);
  element.set_sprite(std::move(text));
  element.col = color;
  element.scr = std::move(on_tap);
  return element;
}

DlgPic& ins_pic(Dlg& dialog, std::string_view key, double depth, SpritePtr picture) {
  auto& element = ins_element<DlgPic>(dialog, LayoutTable::pictures, key, depth);
  element.set_sprite(std::move(picture));
  return element;
}

}  // namespace moss
