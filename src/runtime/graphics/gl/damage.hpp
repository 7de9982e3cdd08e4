#pragma once

#include <span>
#include <vector>

#include "runtime/graphics/gl/draw_call.hpp"

namespace moss {

/// A draw call of a frame, with the pixels that it may change.
struct HeldCall {
  DrawCall call;
  Rect reach;
};

/// The pixels of the target that may differ once the call of this frame is made where the last frame made
/// `before` (either may be missing). Empty when the two draw the same.
void add_damage(const HeldCall* before, const HeldCall* now, std::vector<Rect>& damage);

/// Rectangles that do not overlap, within `whole`, which together cover every one of `areas` and are at most
/// `most` in number. Whole pixels go in and come out.
std::vector<Rect> disjoint_cover(std::span<const Rect> areas, const Rect& whole, int most);

}  // namespace moss
