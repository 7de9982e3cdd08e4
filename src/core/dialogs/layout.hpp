#pragma once

#include "core/game_object.hpp"

namespace moss {

enum class LayoutTable { buttons, texts, pictures };

/// Where a layout key puts an element: from its dialog's centre, or in the room when it has no dialog. A key
/// that the table lacks gives (0, 0).
Vec2 layout_position(Game& game, LayoutTable table, std::string_view key);

inline Vec2 get_btn_pos(Game& game, std::string_view key) {
  return layout_position(game, LayoutTable::buttons, key);
}
inline Vec2 get_text_pos(Game& game, std::string_view key) {
  return layout_position(game, LayoutTable::texts, key);
}
inline Vec2 get_pic_pos(Game& game, std::string_view key) {
  return layout_position(game, LayoutTable::pictures, key);
}

/// Writes the element's unscrolled position into the table's source in the developers' checkout.
void save_layout_position(const GameObject& element, LayoutTable table, std::string_view key);

}  // namespace moss
