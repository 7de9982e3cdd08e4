#pragma once

#include <functional>

#include "benchmarks/timings.hpp"
#include "playtest/session.hpp"

namespace moss {

/// An empty folder beside the program: on a real disk, so that saving costs what it costs the player.
std::filesystem::path fresh_folder(std::string_view name);

/// Fresh storage, the packaged files, every frame drawn and every sound decoded.
SessionOptions first_run_options();

/// Plays the real game from its logo on, by touches, and times every frame: step, draw and finish. What
/// cannot be done throws, so that no figure is ever taken of the wrong scene.
class Player {
 public:
  /// Returns when the egg is on the screen. The age gate, the day's gift and the tutorial count as done.
  explicit Player(const SessionOptions& options = first_run_options());

  /// Each is added to by every frame of its kind. Clear them where a scene begins.
  Timings frames;        ///< Outside room changes.
  Timings room_changes;  ///< From the request to the end of the transition.
  /// Called after every frame, for what a frame leaves behind.
  std::function<void()> after_each_frame = [] {};

  Session& session() { return session_; }
  Game& game() { return session_.game(); }
  World& world() { return session_.world(); }

  template <class T>
  T& the(const std::function<bool(const T&)>& test = [](const T&) { return true; }) {
    T* found = world().find<T>(test);
    if (!found) give_up("Something is missing");
    return *found;
  }

  /// Times a frame that `one_step` runs, and gives its milliseconds.
  double frame(const std::function<void()>& one_step);
  double step();
  void step(int count);
  void step_until(const std::function<bool()>& reached);
  void wait_for_room(RoomId room);
  /// A freeing room change, waited out.
  void go_to(RoomId room);

  /// Two frames; gives the milliseconds of the one that sees the press.
  double tap(Vec2 point);
  double tap(const Instance& instance) { return tap(instance.bbox().centre()); }
  void drag(Vec2 from, Vec2 to, int steps);
  void press_back();

  [[noreturn]] void give_up(std::string_view reason);

 private:
  /// Lets go of what the stand-in services keep for a test to read, which is no memory of the game's.
  void forget_recordings();

  Session session_;
};

}  // namespace moss
