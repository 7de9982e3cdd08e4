/*
 * Holds one session at a time and hands the player's input on to it, with notes in the journal.
 * launch must come first, since the other methods use the session without asking whether there is
 * one. Input has its effect in the steps that follow, and it is step that counts coverage, checks
 * the invariants and throws. The window and network are kept in the options too, so that the next
 * launch starts with them.
 */
#include "stress/play/tablet.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/rooms/room_change.hpp"
#include "platform/files/paths.hpp"
#include "stress/play/invariants.hpp"

namespace moss {

SessionOptions options_for(const Trial& trial) {
  SessionOptions options;
  options.storage = trial.folder;
  options.seed = trial.seed;
  options.data = packaged_data_directory();
  options.settings = load_settings(options.data / packaged_settings);
  return options;
}

void Tablet::launch() {
  if (session_) {
    // Read before the session ends: the next run goes on from this run's time, with all jumps of
    // the clock, and from the next seed, so that it does not repeat the same chances.
    options.date = session_->host().clock().local_now();
    ++options.seed;
  }
  session_.reset();
  // Indexed by the number of the system, so the names must stand in the order of that enum.
  const char* system = std::array{"android", "ios", "desktop"}.at(static_cast<std::size_t>(options.os));
  journal_.note(fmt::format("launch on {}, {}x{}", system, options.size.x, options.size.y));
  journal_.count("launches", system);
  session_.emplace(options);
  session_->start();
  // Copied after the start, so whatever the game makes of its save while starting counts as
  // inherited.
  inherited_ = game().setting.map();
}

void Tablet::step(int count) {
  for (int done = 0; done < count; ++done) {
    // Looked at before a step, so a quit in the last step of one call leads to a launch only in
    // the next call.
    if (session_->host().device().has_quit) launch();
    session_->step();
    coverage_.observe(game());
    if (const auto broken = broken_invariant(game(), inherited_)) {
      // Adds the number of the step and the room, which the text of the Fault does not hold.
      note("the step has ended");
      throw Fault(*broken);
    }
  }
}

void Tablet::touch_down(int finger, Vec2 point) {
  note(fmt::format("finger {} down at {:.0f} {:.0f}", finger, point.x, point.y));
  session_->touch_down(finger, point);
}

void Tablet::touch_up(int finger) {
  // Read while the finger is still down, and turned from window to room units to match the note of
  // touch_down.
  const Vec2 point = game().screen.to_room(session_->input().touch(finger).position);
  note(fmt::format("finger {} up at {:.0f} {:.0f}", finger, point.x, point.y));
  session_->input().touch_up(finger);
}

void Tablet::key_down(Key key) {
  note(key == Key::back ? "back key" : fmt::format("key number {} down", static_cast<int>(key)));
  session_->input().key_down(key);
}

void Tablet::key_up(Key key) {
  session_->input().key_up(key);
}

void Tablet::let_go() {
  note("let go of everything");
  session_->input().release_all();
}

void Tablet::tap(Vec2 point) {
  note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  // Down and up are handed over with no step between them, and the steps after let the game act on
  // both.
  session_->touch_down(0, point);
  session_->input().touch_up(0);
  step(2);
}

void Tablet::resize(Size window) {
  note(fmt::format("resize to {}x{}", window.x, window.y));
  options.size = window;
  session_->host().resize(window);
}

void Tablet::shift_clock(double span_seconds) {
  note(fmt::format("move the clock by {:.0f} s", span_seconds));
  session_->host().clock().shift(span_seconds);
}

void Tablet::set_online(bool online) {
  note(online ? "go online" : "go offline");
  options.offline = !online;
  session_->host().device().online = online;
}

void Tablet::post(Message message) {
  // The text is made first, because the message is moved away at the end.
  std::string text = "message";
  for (const auto& [name, value] : message.fields) text += fmt::format(" {}={}", name, to_text(value));
  note(text);
  game().platform.messages.post(std::move(message));
}

void Tablet::go_to(RoomId room) {
  note(fmt::format("go to {}", room.name));
  fade_to_room(game(), room);
}

// The last action is replaced even when nothing is written, so only taps in an unbroken run are
// dropped: tap A, tap A, tap B, tap A leaves three notes.
void Tablet::note(std::string_view action) {
  // A player who is stuck repeats one tap, and would push the cause out of the last notes.
  if (std::exchange(last_action_, action) == action && action.starts_with("tap")) return;
  journal_.note(fmt::format("step {} in {}: {}", game().step_count(), world().room().name, action));
}

}  // namespace moss
