#include "platform/browser/browser_device.hpp"

#include <iostream>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/ascii.hpp"
#include "platform/browser/page.hpp"

namespace moss {
namespace {

/// The page's style sets the canvas's size, and the device its pixels (fit_canvas): SDL would take the size
/// from the canvas's box on the screen, which a turned canvas has the other way round.
std::uint32_t fill_the_page() {
  // Fingers are touches only: the mouse is one pointer more, for the computers that have one.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  return SDL_WINDOW_ALLOW_HIGHDPI;
}

}  // namespace

BrowserDevice::BrowserDevice(Input& input)
    : input_(input),
      screen_({1280, 720}, fill_the_page(), input),
      keeps_pixels_(page::keeps_canvas_pixels()),
      bars_color_(page::background_color()) {
  fit_canvas();
}

void BrowserDevice::poll() {
  screen_.poll();  // A page is not closed from within.
  for (int presses = page::take_back_presses(); presses > 0; --presses) {
    input_.key_down(Key::back);
    input_.key_up(Key::back);
  }
}

void BrowserDevice::finish_frame() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void BrowserDevice::fit_canvas() {
  const page::CanvasShape shape = page::canvas_shape();
  if (shape.points.x < 1 || shape.points.y < 1) return;  // A sentence shows in its place.
  screen_.set_quarter_turns(shape.quarter_turns);
  if (std::exchange(canvas_, shape) != shape) screen_.resize(shape.points);
}

std::string BrowserDevice::language() const {
  const std::string code = lower_case(page::language().substr(0, 2));
  return code.size() == 2 ? code : "en";
}

bool BrowserDevice::is_online() const {
  return page::is_online();
}

bool BrowserDevice::lets_sound_play() const {
  return page::lets_sound_play();
}

void BrowserDevice::keep_awake() {
  page::keep_awake();
}

void BrowserDevice::open_url(std::string_view address) {
  page::open_in_new_tab(address);
}

void BrowserDevice::show_message(std::string_view text) {
  std::cerr << text << '\n';  // The browser's console.
}

}  // namespace moss
