/*
 * Translates SDL events into the game's touches, keys, wheel turns and text. Fingers and the mouse
 * share one table of holders, where the index is the touch number and an empty entry is a free
 * touch. A press takes an entry, moves are matched to it, and a release frees it. Positions are
 * turned back by the display's quarter turns before they reach the input.
 */
#include "platform/window/input_translator.hpp"

#include <algorithm>
#include <string>

#include <SDL_events.h>

namespace moss {
namespace {

std::optional<Key> key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::shift;
    case SDLK_LALT:
    case SDLK_RALT: return Key::alt;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_TAB: return Key::tab;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    case SDLK_SPACE: return Key::space;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_KP_PLUS: return Key::keypad_plus;
    case SDLK_KP_0: return Key::keypad_0;
    case SDLK_KP_1: return Key::keypad_1;
    default: break;
  }
  // The codes of letters and digits are their characters.
  return code <= SDLK_z ? key_named(std::string(1, static_cast<char>(code))) : std::nullopt;
}

}  // namespace

void InputTranslator::handle(const SDL_Event& event, Size window, double display_scale) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handle_finger(event, window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: handle_mouse(event, window, display_scale); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event); break;
    case SDL_MOUSEWHEEL: input_.turn_wheel(event.wheel.y); break;
    case SDL_TEXTINPUT: input_.type(event.text.text); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The releases may go to another window once focus is lost. Clearing the holders together
        // with the input keeps touches from staying taken and keys from staying down.
        holders_ = {};
        input_.release_all();
      }
      break;
    default: break;
  }
}

void InputTranslator::handle_finger(const SDL_Event& event, Size window) {
  if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's echo of the mouse.
  const Pointer finger{event.tfinger.touchId, event.tfinger.fingerId};
  // SDL gives finger positions as shares of the window from 0 to 1, so they are turned first and
  // scaled to the window afterwards.
  const Vec2 position = unturned(Vec2(event.tfinger.x, event.tfinger.y)) * Vec2(window);

  if (const auto touch = touch_of(finger)) {
    if (event.type == SDL_FINGERUP) {
      release(*touch, position);
    } else {
      input_.touch_move(*touch, position);
    }
  } else if (event.type == SDL_FINGERDOWN) {
    // An empty pointer finds the first free touch. When none is free the finger is ignored, and
    // its later moves and release match no holder and do nothing.
    if (const auto free_touch = touch_of(std::nullopt)) press(*free_touch, finger, position);
  }
}

void InputTranslator::handle_mouse(const SDL_Event& event, Size window, double display_scale) {
  const bool moved = event.type == SDL_MOUSEMOTION;
  const bool echoes_finger = (moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID;
  // The mouse uses touch 0 only. It is ignored while a finger holds that touch, but passes when
  // the touch is free, so moves without a button down are reported too.
  if (echoes_finger || holders_[0].value_or(mouse) != mouse) return;

  // Scales the mouse position to pixels, then turns it as a share of the window. With scale 2, a
  // window of 800 by 400 and one quarter turn, (100, 50) becomes (200, 100), then the share (0.25,
  // 0.25), turned (0.25, 0.75), and so (200, 300).
  const auto at = [&](int x, int y) {
    const Vec2 point = Vec2(x, y) * display_scale;
    return quarter_turns_ == 0 ? point : unturned(point / Vec2(window)) * Vec2(window);
  };
  if (moved) {
    input_.touch_move(0, at(event.motion.x, event.motion.y));
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 position = at(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      press(0, mouse, position);
    } else {
      release(0, position);
    }
  }
}

// Takes and gives shares from 0 to 1, which is why 1 minus a share mirrors an axis. With one
// quarter turn the top left (0, 0) becomes the bottom left (0, 1).
Vec2 InputTranslator::unturned(Vec2 share) const {
  switch (quarter_turns_) {
    case 1: return {share.y, 1 - share.x};
    case 2: return {1 - share.x, 1 - share.y};
    case 3: return {1 - share.y, share.x};
    default: return share;
  }
}

void InputTranslator::handle_key(const SDL_Event& event) {
  const auto report = [&](Key key) { event.type == SDL_KEYDOWN ? input_.key_down(key) : input_.key_up(key); };
  // A key held down repeats its down event, and only the first one counts as a press.
  if (event.key.repeat) return;
  if (const auto key = key_of(event.key.keysym.sym)) report(*key);
  // Backspace counts as two keys, back through key_of and erase here, and both go down and up
  // together.
  if (event.key.keysym.sym == SDLK_BACKSPACE) report(Key::erase);
}

std::optional<int> InputTranslator::touch_of(const std::optional<Pointer>& pointer) const {
  // Holders and the argument are both optionals, so an empty argument equals a free entry and the
  // same search serves both uses.
  const auto holder = std::find(holders_.begin(), holders_.end(), pointer);
  if (holder == holders_.end()) return std::nullopt;
  return holder - holders_.begin();
}

void InputTranslator::press(int touch, Pointer pointer, Vec2 position) {
  holders_[touch] = pointer;
  input_.touch_down(touch, position);
}

void InputTranslator::release(int touch, Vec2 position) {
  holders_[touch].reset();
  // The move comes before the touch ends, so that it ends where the pointer was lifted and not at
  // the last reported move.
  input_.touch_move(touch, position);
  input_.touch_up(touch);
}

}  // namespace moss
