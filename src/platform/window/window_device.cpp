#include "platform/window/window_device.hpp"

#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "platform/ascii.hpp"
#include "platform/network/connection.hpp"

namespace moss {
namespace {

GlWindow open_on_display(Size size, bool fullscreen) {
  // Left to itself, SDL draws out of sight when it finds no display, and the game would seem to hang. Wayland
  // is tried only where it can work, as it complains aloud. SDL_VIDEODRIVER still overrides the list.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  const std::uint32_t mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  return {size, mode | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

}  // namespace

WindowDevice::WindowDevice(Size size, bool fullscreen, Input& input)
    : window_(open_on_display(size, fullscreen)), translator_(input) {
  // The click that brings the window forward counts too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_GL_SetSwapInterval(1);
  poll();
}

void WindowDevice::poll() {
  SDL_PumpEvents();
  measure();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) quit();
    translator_.handle(event, pixels_, display_scale_);
  }
}

void WindowDevice::present() {
  SDL_GL_SwapWindow(window_.handle());
}

std::string WindowDevice::language() const {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
  const std::string_view code = preferred && preferred->language ? preferred->language : "";
  return code.size() == 2 ? lower_case(code) : "en";
}

bool WindowDevice::is_online() const {
  return has_network_connection();
}

void WindowDevice::keep_awake() {
  SDL_DisableScreenSaver();
}

void WindowDevice::open_url(std::string_view address) {
  SDL_OpenURL(std::string(address).c_str());
}

void WindowDevice::measure() {
  Size pixels{0, 0};
  Size points{0, 0};
  SDL_GL_GetDrawableSize(window_.handle(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(window_.handle(), &points.x, &points.y);
  if (pixels.x < 1 || pixels.y < 1 || points.x < 1) return;  // A minimised window keeps its last size.
  pixels_ = pixels;
  display_scale_ = static_cast<double>(pixels.x) / points.x;
}

}  // namespace moss
