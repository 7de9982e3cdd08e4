/*
 * Collects touches, keys, wheel and text as they are reported, and shows them to the game in
 * steps. The reporting methods leave the shown state alone; `begin_step` moves at most one waiting
 * change for each touch and key into what the reading methods return. Between two calls of it the
 * shown state therefore holds still, apart from presses that are consumed.
 */
#include "platform/input.hpp"

#include <algorithm>
#include <utility>

#include "platform/names.hpp"

namespace moss {
namespace {

Key key_after(Key first, int places) {
  return static_cast<Key>(static_cast<int>(first) + places);
}

}  // namespace

std::optional<Key> key_named(std::string_view name) {
  if (name.size() == 1) {
    // Counts on the digits, and below on the letters, standing in unbroken order in `Key`: "c" is
    // two places after `Key::a`.
    if (name[0] >= '0' && name[0] <= '9') return key_after(Key::digit_0, name[0] - '0');
    if (name[0] >= 'a' && name[0] <= 'z') return key_after(Key::a, name[0] - 'a');
    if (name[0] >= 'A' && name[0] <= 'Z') return key_after(Key::a, name[0] - 'A');
  }
  return enum_named<Key>(name, {"back", "shift", "alt", "tab", "home", "end", "space", "enter", "erase",
                                "left", "right", "up", "down", "keypad_plus", "keypad_0", "keypad_1"});
}

void Input::touch_down(int index, Vec2 position) {
  // The position goes in first because `report_touch` copies it into the queued change.
  touch_move(index, position);
  report_touch(index, true);
}

void Input::touch_move(int index, Vec2 position) {
  touches_.at(index).reported.position = position;
}

void Input::touch_up(int index) {
  report_touch(index, false);
}

void Input::key_down(Key key) {
  report_key(key, true);
}

void Input::key_up(Key key) {
  report_key(key, false);
}

void Input::turn_wheel(int notches_up) {
  waiting_wheel_ += notches_up;
}

void Input::type(std::string_view text) {
  waiting_text_ += text;
}

// Touches and keys that are already up report no change, so this queues releases only for those
// that are down.
void Input::release_all() {
  for (int index = 0; index < touch_count; ++index) touch_up(index);
  for (int index = 0; index < key_count; ++index) key_up(static_cast<Key>(index));
}

void Input::begin_step() {
  for (auto& [shown, reported, waiting] : touches_) {
    TouchChange next = waiting.empty() ? reported : waiting.front();
    // A finger that has moved since the last step and then lifted is first shown held where it lifted, so
    // that whoever follows it sees the move before the release.
    if (shown.held && !next.down && next.position != shown.position) {
      // The release stays queued. A finger shown at x = 10 that moved to 50 and lifted is held at
      // 50 in this step; in the next the positions agree and it is released.
      next.down = true;
    } else if (!waiting.empty()) {
      waiting.pop_front();
    }
    shown = {.position = next.position,
             .held = next.down,
             .pressed = next.down && !shown.held,
             .released = !next.down && shown.held};
  }

  pressed_keys_.clear();
  for (int index = 0; index < key_count; ++index) {
    KeyTrack& key = keys_[index];
    // Reported changes alternate between down and up, so a count is enough and each step flips
    // `held` at most once. Down and up between two steps count 2: pressed in the first step, let
    // go in the second.
    if (key.waiting_changes == 0) continue;
    --key.waiting_changes;
    key.held = !key.held;
    if (key.held) pressed_keys_.push_back(static_cast<Key>(index));
  }

  wheel_ = std::exchange(waiting_wheel_, 0);
  typed_ = std::exchange(waiting_text_, {});
}

const Touch& Input::touch(int index) const {
  return touches_.at(index).shown;
}

bool Input::held(Key key) const {
  return keys_[static_cast<int>(key)].held;
}

bool Input::pressed(Key key) const {
  return std::find(pressed_keys_.begin(), pressed_keys_.end(), key) != pressed_keys_.end();
}

std::span<const Key> Input::pressed_keys() const {
  return pressed_keys_;
}

int Input::wheel() const {
  return wheel_;
}

const std::string& Input::typed() const {
  return typed_;
}

void Input::consume(Key key) {
  // Only the press goes; `held` still tells that the key is down.
  std::erase(pressed_keys_, key);
}

void Input::consume_press(int index) {
  touches_.at(index).shown.pressed = false;
}

void Input::report_touch(int index, bool down) {
  TouchTrack& track = touches_.at(index);
  // A report that repeats the last state is dropped, which keeps the waiting changes alternating.
  if (std::exchange(track.reported.down, down) != down) track.waiting.push_back(track.reported);
}

void Input::report_key(Key key, bool down) {
  KeyTrack& track = keys_[static_cast<int>(key)];
  if (std::exchange(track.reported_down, down) != down) ++track.waiting_changes;
}

}  // namespace moss
