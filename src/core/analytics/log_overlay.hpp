#pragma once

#include <string>
#include <vector>

#include "platform/input.hpp"
#include "runtime/graphics/renderer.hpp"

namespace moss {

/// A developer's log whose newest entries show at the bottom of the screen. Holding Alt shows more of them,
/// and lets the wheel scroll back.
class LogOverlay {
 public:
  /// `mark` stands on both sides of each entry.
  explicit LogOverlay(std::string_view mark) : mark_(mark) {}

  /// While off, nothing is logged or drawn.
  bool enabled = false;

  void add(std::string_view entry);
  /// The lines to show, newest first.
  std::string text(int most, int skipped) const;
  void draw(Renderer& renderer, const Input& input);

 private:
  std::string mark_;
  std::vector<std::string> entries_{"", "", "START"};
  int scrolled_ = 0;
};

}  // namespace moss
