/*
 * Forwards to the FrameRecording it owns; constructor and destructor stand here because the header
 * only declares that type.
 */
#include "runtime/graphics/redraw.hpp"

#include "runtime/graphics/gl/frame_recording.hpp"

namespace moss {

Redraw::Redraw() : recording_(std::make_unique<FrameRecording>()) {}

Redraw::~Redraw() = default;

std::span<const Rect> Redraw::damage() const {
  return recording_->damage();
}

int Redraw::draws_made() const {
  return recording_->calls_made();
}

void Redraw::forget() {
  recording_->forget();
}

}  // namespace moss
