#include "runtime/graphics/redraw.hpp"

#include "runtime/graphics/gl/frame_recording.hpp"

namespace moss {

Redraw::Redraw() : recording_(std::make_unique<FrameRecording>()) {}

Redraw::~Redraw() = default;

std::span<const Rect> Redraw::damage() const {
  return recording_->damage();
}

void Redraw::forget() {
  recording_->forget();
}

}  // namespace moss
