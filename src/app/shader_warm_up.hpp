#pragma once

#include "runtime/graphics/renderer.hpp"

namespace moss {

/// A driver compiles each way of drawing when it first meets it, which can take longer than a frame. This
/// shows it one of them a turn, counted from 0, so that play need not wait. Cover up what it draws.
void warm_up_shaders(Renderer& renderer, int turn);

}  // namespace moss
