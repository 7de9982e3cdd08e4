#pragma once

namespace moss {

/// The pieces onto which the pet can be dropped, from left to right.
enum class Furniture { bed, pool, big_ball, skate, trampoline, table, fridge, toilet, bath };

}  // namespace moss
