#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vec2.hpp"

namespace moss {

// clang-format off
enum class Key {
  back, shift, alt, tab, home, end, space, enter, erase, left, right, up, down, keypad_plus, keypad_0, keypad_1,
  digit_0, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
};
// clang-format on

inline constexpr int key_count = static_cast<int>(Key::z) + 1;

/// "back", "shift", "keypad_plus", a letter, a digit, ...
std::optional<Key> key_named(std::string_view name);

inline constexpr int touch_count = 5;

/// One touch point in the current step. The mouse is touch 0.
struct Touch {
  Vec2 position{0, 0};  ///< Window pixels; stays where the finger left.
  bool held = false;
  bool pressed = false;
  bool released = false;
};

/// Gathers what the device reports and shows it one step at a time. A touch or key that goes down and up
/// between two steps is shown over two, so that nobody misses either half; a touch that moves before it goes
/// up is shown held at its last place for a step before its release, so that nobody misses the move.
class Input {
 public:
  void touch_down(int index, Vec2 position);
  void touch_move(int index, Vec2 position);
  void touch_up(int index);
  void key_down(Key key);
  void key_up(Key key);
  void turn_wheel(int notches_up);
  void type(std::string_view text);
  /// Lets go of everything, as when the window loses the focus.
  void release_all();

  /// Starts a step: what has been reported since the last one becomes visible.
  void begin_step();

  const Touch& touch(int index) const;
  bool held(Key key) const;
  bool pressed(Key key) const;
  std::span<const Key> pressed_keys() const;
  /// Notches turned up in this step; negative for down.
  int wheel() const;
  const std::string& typed() const;

  /// Takes a key press out of this step, so that nobody else acts on it.
  void consume(Key key);
  /// The same for a touch going down. Its release is still shown.
  void consume_press(int index);

 private:
  struct TouchChange {
    bool down;
    Vec2 position;
  };
  struct TouchTrack {
    Touch shown;
    TouchChange reported{false, {0, 0}};
    std::deque<TouchChange> waiting;
  };
  struct KeyTrack {
    bool held = false;
    bool reported_down = false;
    int waiting_changes = 0;
  };

  void report_touch(int index, bool down);
  void report_key(Key key, bool down);

  std::array<TouchTrack, touch_count> touches_;
  std::array<KeyTrack, key_count> keys_;
  std::vector<Key> pressed_keys_;
  int wheel_ = 0;
  int waiting_wheel_ = 0;
  std::string typed_;
  std::string waiting_text_;
};

}  // namespace moss
