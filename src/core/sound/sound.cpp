/*
 * Starts sounds as far as the two settings allow and keeps the voices of effects in a list held by
 * the game. snd adds to that list through ss_add, and ss_stop empties it.
 */
#include "core/sound/sound.hpp"

#include "core/game.hpp"

namespace moss {
namespace {

struct PlayedSounds {
  std::vector<Voice> sound_session;
};

}  // namespace

double sound_setting(Game& game) {
  return ud_get(game, "sound", 1);
}

double music_setting(Game& game) {
  return ud_get(game, "music", 1);
}

Voice snd(Game& game, std::string_view sound, bool loop, int priority, bool remember) {
  const bool is_music = sound == menu_snd || sound == actions_snd;
  // Sound at 0 silences the music too, while music at 0 leaves effects audible.
  if (sound_setting(game) == 0 || (is_music && music_setting(game) == 0)) return {};
  if (!game.platform.package.exists(sound)) {
    game.missing_assets.emplace(sound);
    return {};
  }

  Voice voice = game.audio.play(sound, {.loop = loop, .priority = priority});
  if (remember && voice && !is_music) ss_add(game, voice);
  return voice;
}

void ss_add(Game& game, const Voice& voice) {
  std::vector<Voice>& voices = game.fields<PlayedSounds>().sound_session;
  // Dropping finished voices here keeps the list from growing until the next ss_stop.
  std::erase_if(voices, [](const Voice& old) { return !old.is_playing(); });
  voices.push_back(voice);
}

void ss_stop(Game& game) {
  for (const Voice& voice : std::exchange(game.fields<PlayedSounds>().sound_session, {})) voice.stop();
}

}  // namespace moss
