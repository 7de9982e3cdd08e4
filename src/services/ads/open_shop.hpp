#pragma once

#include <string_view>

#include "core/dialogs/dlg.hpp"

namespace moss {

/// The shop has a room of its own, and comes back to this one, freshly entered. `source` names the opener in
/// the shop's reports.
inline void open_shop(Game& game, std::string_view source) {
  game.globals.anal_shop_source = source;
  ins_dlg(game, "shop", DialogPlace::own_room);
}

}  // namespace moss
