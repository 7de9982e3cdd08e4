#include "platform/window/window_device.hpp"

#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "platform/ascii.hpp"
#include "platform/network/connection.hpp"

namespace moss {
namespace {

/// The window's flags.
std::uint32_t choose_display(bool fullscreen) {
  // Left to itself, SDL draws out of sight when it finds no display, and the game would seem to hang. Wayland
  // is tried only where it can work, as it complains aloud. SDL_VIDEODRIVER still overrides the list.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  const std::uint32_t mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  return mode | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

}  // namespace

WindowDevice::WindowDevice(Size size, bool fullscreen, Input& input)
    : screen_(size, choose_display(fullscreen), input), sub_buffer_copy_(SubBufferCopy::of_current_window()) {
  // The click that brings the window forward counts too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_GL_SetSwapInterval(1);
  poll();
}

void WindowDevice::poll() {
  if (!screen_.poll()) quit();
}

void WindowDevice::present(std::span<const PixelRect> parts) {
  if (sub_buffer_copy_) return sub_buffer_copy_->show(parts, screen_.pixels().y);
  screen_.present();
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

}  // namespace moss
