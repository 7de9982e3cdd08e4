#include "platform/window/sub_buffer_copy.hpp"

#include <cstring>

#include <GL/glx.h>

namespace moss {

std::optional<SubBufferCopy> SubBufferCopy::of_current_window() {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  // SDL may have made the context with EGL instead.
  if (!glXGetCurrentContext() || !display || !drawable) return std::nullopt;
  const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return std::nullopt;
  const Function copy = glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
  if (!copy) return std::nullopt;
  return SubBufferCopy(copy, display, drawable);
}

void SubBufferCopy::show(std::span<const PixelRect> parts, int height) const {
  const auto copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(copy_);
  // GLX counts rows from the bottom. Each copy finishes what has been drawn.
  for (const PixelRect& part : parts) {
    copy(static_cast<Display*>(display_), drawable_, part.top_left.x, height - part.top_left.y - part.size.y,
         part.size.x, part.size.y);
  }
}

}  // namespace moss
