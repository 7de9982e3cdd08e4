#pragma once

#include "core/game_object.hpp"

namespace moss {

struct SoundRequest {
  Callback on_end;     ///< Not raised when the sound is stopped or the room ends.
  int post_delay = 0;  ///< Steps between the end of the sound and the callback.
  double gain = 1;
  double pitch = 1;
};

/// Plays one sound file and calls back at its end. With sound off it plays silently, so that the callback
/// comes at the same moment.
class Fsnd final : public GameObject {
 public:
  Fsnd(std::string_view file, SoundRequest request) : name(file), request_(std::move(request)) {}

  const std::string name;
  Voice sound;

  /// Ends the sound at once, without the callback.
  void stop_snd() { destroy(); }

 private:
  void on_create() override;
  void on_step() override;
  void on_room_end() override { destroy(); }
  void on_destroy() override { sound.stop(); }

  void finish();

  SoundRequest request_;
  bool is_playing = false;  ///< The playback position has been above 0.
  double pre_pos = 0;       ///< The playback position a step ago.
  int kill = 0;             ///< Steps for which it has not moved.
  Alarm post_delay_{*this, [this] { finish(); }};
};

/// A missing file raises the callback at once and gives no player.
Handle<Fsnd> sndPlay(Game& game, std::string_view file, SoundRequest request = {});

/// Runs stop_snd on every player.
void stop_streamed_sounds(Game& game);

}  // namespace moss
