#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/sound/line.hpp"

namespace moss::synth {

/// A "sound" or "define" line and the indented lines below it.
struct Recipe {
  std::string name;  ///< The packaged path of a sound.
  Line heading;
  std::vector<Line> layers;
};

struct RecipeBook {
  std::vector<Recipe> sounds;
  std::vector<Recipe> definitions;  ///< Its own and those of the files that it uses.
};

/// Gives the text of a file by its path within art/, or throws.
using ReadArt = std::function<std::string(const std::string& path)>;

/// Reads a recipe file, after the shared gestures. Errors name the line, and its file if that is another.
RecipeBook read_recipes(const std::string& path, const ReadArt& read_art);

}  // namespace moss::synth
