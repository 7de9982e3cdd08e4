#pragma once

#include <cstdint>
#include <memory>

#include "platform/vec2.hpp"

struct SDL_Window;

namespace moss {

/// A window with a current OpenGL ES 3 context and no depth buffer. Throws StartError when there is none to
/// be had.
class GlWindow {
 public:
  /// `flags` are SDL's window flags.
  GlWindow(Size size, std::uint32_t flags);

  SDL_Window* handle() const { return window_.get(); }

  /// Moves the context, with all that it holds, to a new window.
  void reopen(Size size);

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };
  using Window = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;
  using Context = std::unique_ptr<void, void (*)(void*)>;

  static Window open(Size size, std::uint32_t flags);

  Video video_;
  std::uint32_t flags_;
  Window window_;
  Context context_;
};

/// A current OpenGL ES 3 context whose window framebuffer needs no display.
class OffscreenContext {
 public:
  explicit OffscreenContext(Size window);

  /// Textures, buffers and shaders stay; the window's pixels do not.
  void resize(Size window);

 private:
  GlWindow window_;
};

}  // namespace moss
