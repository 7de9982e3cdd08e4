/*
 * Lets dialog elements be dragged and saved in layout mode, with a snap to the room's centre line.
 * Outside it they stay put, and a text runs its script on release.
 */
#include "core/dialogs/dlg_item.hpp"

namespace moss {

void DlgItem::on_step() {
  if (!dev_mode || !md) return;
  Drag::on_step();
  if (std::abs(x - room_centre()) <= 15) x = room_centre();
}

void DlgItem::on_key_press(Key key) {
  if (!game().is_desktop()) return;
  if (key == Key::tab) dev_mode = !dev_mode;
  if (key == Key::home) save_layout_position(*this, table_, ind);
}

void DlgItem::on_draw_end(Renderer& renderer) {
  // Exact equality works because the snap in on_step assigns this very value.
  if (dev_mode && md && x == room_centre()) renderer.draw_line({x, 0}, {x, 512}, 1, colors::red);
}

void DlgText::on_global_release() {
  // Clears the press in both modes, so none is left over when the mode changes.
  if (std::exchange(md, false) && !dev_mode) scr();
}

void DlgPic::on_step() {
  // Makes a picture touchable only in layout mode.
  mt_enable = dev_mode;
  DlgItem::on_step();
}

}  // namespace moss
