/*
 * Opens SDL windows with an OpenGL ES 3 context, on a display or without one. `GlWindow` starts
 * the video subsystem, then makes the window, then the context; its members are destroyed in the
 * reverse order, also when the constructor's body throws. A failure to start, to open or to make
 * current becomes a `StartError` with SDL's own message.
 */
#include "platform/gl_context.hpp"

#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/heap.hpp"
#include "platform/start_error.hpp"

namespace moss {
namespace {

[[noreturn]] void fail(std::string_view what) {
  throw StartError(fmt::format("{} ({}).", what, SDL_GetError()));
}

GlWindow open_without_display(Size size) {
  // Both hints must be set before `GlWindow` starts the video subsystem, which picks its driver
  // then. The override priority wins over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that they send.
  return {size, SDL_WINDOW_HIDDEN};
}

}  // namespace

GlWindow::Video::Video() {
  return_freed_memory();  // Ahead of the driver, which starts threads and holds every texture.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to draw on");
}

GlWindow::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Size size, std::uint32_t flags)
    : flags_(flags),
      window_(open(size, flags)),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) fail("This computer does not offer OpenGL ES 3");
}

void GlWindow::reopen(Size size) {
  // The old window stays until the context is current on the new one, so the context and its
  // textures outlive the change.
  Window next = open(size, flags_);
  if (SDL_GL_MakeCurrent(next.get(), context_.get()) != 0) fail("The new window cannot be drawn on");
  window_ = std::move(next);
}

GlWindow::Window GlWindow::open(Size size, std::uint32_t flags) {
  // SDL uses these attributes when it creates the window, so they have to come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  Window window(SDL_CreateWindow("Pocketmoss", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_OPENGL),
                SDL_DestroyWindow);
  if (!window) fail("No OpenGL ES 3 window can be opened");
  return window;
}

OffscreenContext::OffscreenContext(Size window) : window_(open_without_display(window)) {}

// Without a display, a window's framebuffer keeps the size that it was made with.
void OffscreenContext::resize(Size window) {
  window_.reopen(window);
}

}  // namespace moss
