#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "pet_home/needs/needs.hpp"
#include "support/game_test.hpp"

namespace moss {

/// Allows for the software driver's filtering, which varies a little from one drawing to the next.
inline bool look_alike(const Image& one, const Image& other) {
  return std::ranges::equal(one.bytes, other.bytes, [](int a, int b) { return std::abs(a - b) < 24; });
}

/// Plays the developers' build, and knows where the developer menu's widgets are.
class DeveloperTest : public GameTest {
 public:
  static constexpr Vec2 otladka_box{32, 32};
  static constexpr Vec2 anal_log_box{464, 32};
  static constexpr Vec2 snd_log_box{464, 80};
  static constexpr Vec2 physics_box{464, 208};
  static constexpr Vec2 cache_clean_button{332, 32};
  static constexpr Vec2 coins_field{170, 80};
  static constexpr Vec2 x2_button{248, 80};
  static constexpr Vec2 download_button{141, 128};

  DeveloperTest() { options.os = Os::desktop; }

  /// Drags the need's slider from its middle to one end.
  void slide(NeedKind need, bool to_max) {
    const double y = PerNeed<double>{479, 383, 431, 527, 335}[need];
    drag({216, y}, {to_max ? 416 : 16, y});
  }

  /// As a keyboard does, each character both presses its key and is typed.
  void type(std::string_view text) {
    for (const char character : text) {
      input().type({&character, 1});
      press_key(key_named({&character, 1}).value());
    }
  }

  void press_backspace() {
    input().key_down(Key::back);
    press_key(Key::erase);
    input().key_up(Key::back);
  }

  /// Steps while real time passes, as a request to a real server needs.
  void step_until_answered(const std::function<bool()>& answered, Caller caller = Caller::here()) {
    using namespace std::chrono_literals;
    step_until([&] { return answered() || (std::this_thread::sleep_for(10ms), false); }, patience, caller);
  }
};

}  // namespace moss
