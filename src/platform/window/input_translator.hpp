#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/input.hpp"

union SDL_Event;

namespace moss {

/// Tells an Input what SDL's events mean. A finger takes the first free touch point; the mouse has touch 0
/// whenever no finger does.
class InputTranslator {
 public:
  explicit InputTranslator(Input& input) : input_(input) {}

  /// `window` is in pixels, and `display_scale` is the pixels to one of the mouse's points.
  void handle(const SDL_Event& event, Size window, double display_scale);
  /// The window is shown turned clockwise by so many quarters, and SDL measures its points along the screen.
  void set_quarter_turns(int turns) { quarter_turns_ = ((turns % 4) + 4) % 4; }

 private:
  /// The mouse, or a finger on one of the touch screens.
  struct Pointer {
    std::int64_t screen;
    std::int64_t finger;

    friend bool operator==(const Pointer&, const Pointer&) = default;
  };
  static constexpr Pointer mouse{-1, -1};

  void handle_finger(const SDL_Event& event, Size window);
  void handle_mouse(const SDL_Event& event, Size window, double display_scale);
  void handle_key(const SDL_Event& event);
  /// The touch point that the pointer holds or, for none, the first free one.
  std::optional<int> touch_of(const std::optional<Pointer>& pointer) const;
  void press(int touch, Pointer pointer, Vec2 position);
  void release(int touch, Vec2 position);
  /// The window's own point that shows at a point of the screen, both as shares of the window's box there.
  Vec2 unturned(Vec2 share) const;

  Input& input_;
  std::array<std::optional<Pointer>, touch_count> holders_;
  int quarter_turns_ = 0;
};

}  // namespace moss
