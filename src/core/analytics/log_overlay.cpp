/*
 * Keeps the entries in the order they came and draws a window of them upwards from the bottom
 * edge.
 */
#include "core/analytics/log_overlay.hpp"

#include <algorithm>

namespace moss {

void LogOverlay::add(std::string_view entry) {
  if (enabled) entries_.emplace_back(entry);
}

std::string LogOverlay::text(int most, int skipped) const {
  std::string lines;
  const int newest = static_cast<int>(entries_.size()) - 1 - skipped;
  // Entry 0 is never shown. With ten entries, 3 wanted and none skipped, the loop takes 9, 8 and
  // 7.
  for (int i = newest; i > std::max(newest - most, 0); --i) {
    lines += (lines.empty() ? "" : "\n") + mark_ + " " + entries_[i] + " " + mark_;
  }
  return lines;
}

void LogOverlay::draw(Renderer& renderer, const Input& input) {
  if (!enabled) return;
  const bool browsing = input.held(Key::alt);
  // The list starts with three entries and never shrinks, so the upper bound is at least 1, as
  // clamp needs. Letting go of Alt jumps back to the newest.
  scrolled_ = browsing ? std::clamp(scrolled_ - input.wheel(), 0, static_cast<int>(entries_.size()) - 2) : 0;

  const std::string lines = text(browsing ? 19 : 3, scrolled_);
  const TextLook look{.anchor = {0.5, 1}};
  const Vec2 bottom_centre{renderer.view().centre().x, renderer.view().bottom};
  const Vec2 size = renderer.measure_text(lines, look.size);
  renderer.fill_rect(Rect::at(bottom_centre - size * look.anchor, size), colors::black, 0.7);
  renderer.draw_text(lines, bottom_centre, look);
}

}  // namespace moss
