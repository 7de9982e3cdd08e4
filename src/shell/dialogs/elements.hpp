#pragma once

#include "core/dialogs/dlg.hpp"
#include "core/dialogs/dlg_btn.hpp"
#include "core/dialogs/dlg_item.hpp"

namespace moss {

// Depths here are relative to the dialog's: -1 is just in front of it.

/// The blue of what a dialog has to tell.
inline constexpr Color notice_color = Color::rgb(49, 142, 248);

/// Creates an element of any kind at a point of the room.
template <class T>
T& ins_at(Dlg& dialog, Vec2 at, double depth) {
  return dialog.my_obj_push(instance_create<T>(dialog.game(), at, dialog.depth + depth));
}

/// Creates an element of any kind where its layout key puts it.
template <class T>
T& ins_element(Dlg& dialog, LayoutTable table, std::string_view key, double depth) {
  T& element = ins_at<T>(dialog, dialog.position() + layout_position(dialog.game(), table, key), depth);
  element.ind = key;
  return element;
}

struct ButtonContent {
  double depth = -1;
  SpritePtr face;  ///< The wide button when not given.
  SpritePtr label;
  Color color = label_color;
  SpritePtr glyph;
  Callback action;
  bool takes_back_key = false;
};

DlgBtn& ins_btn(Dlg& dialog, std::string_view key, ButtonContent content);
DlgText& ins_text(Dlg& dialog, std::string_view key, double depth, SpritePtr text, Color color = label_color,
                  Callback on_tap = {});
DlgPic& ins_pic(Dlg& dialog, std::string_view key, double depth, SpritePtr picture);

/// A button's action that runs a function of the game.
inline Callback action(const Dlg& dialog, void (*run)(Game&)) {
  return [&game = dialog.game(), run] { run(game); };
}

/// Puts the close cross inside the corner of the plain panel's card.
inline void lower_close_cross(Dlg& dialog) {
  dialog.btn_close_pos = {dialog.x + 264, dialog.bbox().top + 108};
}

/// For a dialog whose own buttons are the only way out: no close cross, and the back key passes it by.
inline void remove_own_exits(Dlg& dialog) {
  dialog.spawn_btn_close = false;
  dialog.track_back_key = false;
}

}  // namespace moss
