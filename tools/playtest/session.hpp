#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.hpp"
#include "platform/headless/headless_host.hpp"

namespace moss {

struct SessionOptions : HeadlessOptions {
  /// Draws the screen in every step, not only for a screenshot.
  bool draw = false;
  Audio::Output sound = Audio::Output::silent;
};

/// One run of the real game on a headless host. Another session on the same storage, made after this one has
/// gone, is the game's next run.
class Session {
 public:
  explicit Session(const SessionOptions& options);

  void start(RoomId room = rm_start) { game_->start(room); }
  /// Does nothing once the game has quit.
  void step(int count = 1);
  /// Runs one step and gives what the window then shows.
  Image screenshot();
  /// From the request of a room change to the end of its transition.
  bool is_in_transition() const;

  /// At the place on the screen that now shows the room point; seen by the next step.
  void touch_down(int touch, Vec2 point) { input().touch_down(touch, game_->screen.to_window(point)); }
  void touch_move(int touch, Vec2 point) { input().touch_move(touch, game_->screen.to_window(point)); }

  /// User data. Unlike the game's own reading, this counts nothing.
  std::optional<Value> stored(std::string_view key) const;
  /// None removes the key.
  void store(std::string_view key, const std::optional<Value>& value);

  Game& game() { return *game_; }
  World& world() { return game_->world; }
  HeadlessHost& host() { return host_; }
  Input& input() { return host_.platform().input; }
  /// The paths of the sounds that were started.
  Recording<std::string>& sounds() { return sounds_; }

 private:
  HeadlessHost host_;
  Recording<std::string> sounds_;
  std::unique_ptr<Game> game_;
};

}  // namespace moss
