/*
 * Chooses between two looping sounds and the race stream by the current room. Tracks that should
 * not be heard are stopped, and one that already plays is left running, so moving between rooms of
 * one kind does not restart it.
 */
#include "services/app/room_music.hpp"

#include "core/game.hpp"
#include "core/sound/sound.hpp"
#include "services/app/race_music.hpp"

namespace moss {
namespace {

constexpr std::string_view rase_music_stream = "race_sfx/race_music.ogg";

/// Only the music setting governs it, and only through its gain.
void play_race_music(Game& game) {
  game.audio.stop(actions_snd);
  game.audio.stop(menu_snd);
  Voice& music = game.fields<RaceMusic>().rase_music_sound;
  // The voice is kept in the game's fields, so a new entry finds the running one and starts no
  // second.
  if (!music.is_playing()) music = game.audio.play(rase_music_stream, {.loop = true, .priority = 10});
  music.set_gain(music_setting(game));
}

void switch_music(Game& game, std::string_view from, std::string_view to) {
  if (!game.audio.is_playing(to)) snd(game, to, /*loop=*/true, /*priority=*/1);
  game.audio.stop(from);
  game.fields<RaceMusic>().rase_music_sound.stop();
}

}  // namespace

void play_room_music(Game& game) {
  const RoomId room = game.world.room();
  if (room == rm_race) {
    play_race_music(game);
  } else if (room == rm_menu) {
    // The first name is stopped and the second started: the menu plays actions_snd.
    switch_music(game, menu_snd, actions_snd);
  } else if (room != rm_start && room != rm_free_res) {
    // rm_start and rm_free_res match no branch, so whatever plays there goes on.
    switch_music(game, actions_snd, menu_snd);
  }
}

}  // namespace moss
