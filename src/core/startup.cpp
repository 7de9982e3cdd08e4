/*
 * Calls get_setting before the first read of user data, then sets the last colouring, each need's
 * start value, the texts and os_cfg.
 */
#include "core/startup.hpp"

#include "core/data/get_setting.hpp"
#include "core/game.hpp"

namespace moss {

void startupset(Game& game) {
  game.platform.device.keep_awake();
  get_setting(game);
  game.globals.cur_coloring = ud_get(game, "last_coloring", "dogs");
  for (const std::string_view need : need_keys) ud_set(game, std::string(need) + "_start_val", 0);
  game.lk = lockit(game);
  game.globals.os_cfg = game.platform.os == Os::ios ? 0 : 1;
}

}  // namespace moss
