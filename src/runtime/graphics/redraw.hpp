#pragma once

#include <memory>
#include <span>

#include "runtime/math/geometry.hpp"

namespace moss {

class FrameRecording;

/// Lets a surface keep its pixels from frame to frame, and change only where its picture does. Every frame is
/// drawn whole, as ever, into a target scope of the renderer that has this: it holds the draws until the
/// scope ends, compares each with the draw in its place in the frame before (where it lies, its paint, its
/// shader and uniforms, and whether the pixels that it reads have changed since), and makes them again only
/// over the pixels where the two may differ. What the surface shows is then exactly what drawing everything
/// would show.
class Redraw {
 public:
  Redraw();
  Redraw(const Redraw&) = delete;
  Redraw& operator=(const Redraw&) = delete;
  ~Redraw();

  /// The pixels that the last frame changed, from the surface's top left, in rectangles that do not overlap;
  /// none when it drew what the frame before had drawn.
  std::span<const Rect> damage() const;
  /// How many times the last frame made a draw again, over one part of its damage or another.
  int draws_made() const;
  /// Has the next frame draw everything, whatever the last one drew.
  void forget();

 private:
  friend class Renderer;

  std::unique_ptr<FrameRecording> recording_;
};

}  // namespace moss
