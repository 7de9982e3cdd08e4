#pragma once

#include <string_view>

#include "runtime/audio/audio.hpp"

namespace moss {

class Game;

inline constexpr std::string_view actions_snd = "sound/actions_snd.ogg";  ///< The main menu's music.
inline constexpr std::string_view menu_snd = "sound/menu_snd.ogg";        ///< The music of the other rooms.
inline constexpr std::string_view fx_button = "sound/fx_button.ogg";

/// The player's settings, 0 or 1, which also serve as gains.
double sound_setting(Game& game);
double music_setting(Game& game);

/// Plays a sound unless the settings forbid it. With `remember`, an effect can later be ended by ss_stop.
Voice snd(Game& game, std::string_view sound, bool loop = false, int priority = 10, bool remember = true);

void ss_add(Game& game, const Voice& voice);
/// Stops every effect that snd has started.
void ss_stop(Game& game);

}  // namespace moss
