#pragma once

#include <optional>
#include <string>

#include "playtest/session.hpp"
#include "stress/play/coverage.hpp"
#include "stress/round.hpp"

namespace moss {

/// The packaged game with the trial's seed, saved in the trial's folder.
SessionOptions options_for(const Trial& trial);

/// The device in a player's hands. It notes all that is done to it, and after every step checks the game's
/// invariants: any of its steps may throw Fault.
class Tablet {
 public:
  Tablet(const Journal& journal, SessionOptions first_options)
      : options(std::move(first_options)), journal_(journal), coverage_(journal) {}

  /// Read at each launch.
  SessionOptions options;

  /// Ends the run, if there is one, wherever it is, and starts the next.
  void launch();
  /// Launches the game again when it has quit.
  void step(int count = 1);

  /// Points are in room units, as the screen now shows them.
  void touch_down(int finger, Vec2 point);
  void touch_move(int finger, Vec2 point) { session_->touch_move(finger, point); }
  void touch_up(int finger);
  void key_down(Key key);
  void key_up(Key key);
  void let_go();
  /// Takes two steps.
  void tap(Vec2 point);

  void resize(Size window);
  void shift_clock(double span_seconds);
  void set_online(bool online);
  void post(Message message);
  /// A short cut for what a button of the current room does.
  void go_to(RoomId room);

  void note(std::string_view action);

  Session& session() { return *session_; }
  Game& game() { return session_->game(); }
  World& world() { return session_->world(); }
  /// The part of the room that is on the screen.
  Rect view() { return world().camera(); }

 private:
  const Journal& journal_;
  Coverage coverage_;
  std::optional<Session> session_;
  std::string last_action_;
  ValueMap inherited_;  ///< The user data at the launch.
};

}  // namespace moss
