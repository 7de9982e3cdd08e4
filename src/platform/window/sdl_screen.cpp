#include "platform/window/sdl_screen.hpp"

#include <SDL.h>

namespace moss {

SdlScreen::SdlScreen(Size size, std::uint32_t flags, Input& input)
    : window_(size, flags), translator_(input) {
  measure();
}

bool SdlScreen::poll() {
  SDL_PumpEvents();
  measure();
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
    // The system may have drawn over the window, or kept nothing of it, as a canvas does whose size is set.
    const bool is_uncovered =
        event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    if (is_uncovered) has_lost_picture_ = true;
    translator_.handle(event, pixels_, display_scale_);
  }
  return open;
}

void SdlScreen::present() {
  SDL_GL_SwapWindow(window_.handle());
}

void SdlScreen::resize(Size points) {
  SDL_SetWindowSize(window_.handle(), points.x, points.y);
  has_lost_picture_ = true;  // Even at the same size: the pixels may be new.
  measure();
}

void SdlScreen::measure() {
  Size pixels{0, 0};
  Size points{0, 0};
  SDL_GL_GetDrawableSize(window_.handle(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(window_.handle(), &points.x, &points.y);
  if (pixels.x < 1 || pixels.y < 1 || points.x < 1) return;  // A minimised window keeps its last size.
  pixels_ = pixels;
  display_scale_ = static_cast<double>(pixels.x) / points.x;
}

}  // namespace moss
