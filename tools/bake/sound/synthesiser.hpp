#pragma once

#include "bake/sound/recipe.hpp"
#include "bake/sound/signal.hpp"

namespace moss::synth {

/// Makes one of a book's sounds, ready to encode. Errors name the line.
Samples synthesise(const RecipeBook& book, const Recipe& sound);

}  // namespace moss::synth
