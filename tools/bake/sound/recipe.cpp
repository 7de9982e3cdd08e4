/*
 * Reads recipe files into sounds and definitions. A Reader takes one file line by line: an
 * unindented line opens a block or gives an order, and indented lines add to the open block. A
 * used file gets a Reader of its own, and all of them share one Library of definitions and paths
 * already read. Phrases, folder and sounds stay with their Reader, so only the main file's sounds
 * reach the caller.
 */
#include "bake/sound/recipe.hpp"

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "platform/ascii.hpp"
#include "platform/files/paths.hpp"

namespace moss::synth {
namespace {

using Tokens = std::vector<std::string>;

constexpr const char* shared_gestures = "shared/gestures.sounds";

/// What the readers of a file and of those that it uses have in common.
struct Library {
  // Both references are borrowed from the caller of read_recipes, so a Library must not outlive
  // that call.
  const std::string& main_path;
  const ReadArt& read_art;
  std::set<std::string> paths_read;
  std::vector<Recipe> definitions;
};

/// Reads one file.
class Reader {
 public:
  explicit Reader(Library& library) : library_(library) {}

  /// Adds the file's definitions to the library and gives its sounds.
  std::vector<Recipe> read(const std::string& path) && {
    // The path is noted before reading, so files that use each other do not go round for ever, and
    // a file used twice does not define its names twice.
    if (!library_.paths_read.insert(path).second) return {};
    const std::string file = path == library_.main_path ? "" : fmt::format("art/{}: ", path);
    std::istringstream input(text_of(path));
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
      const std::string place = fmt::format("{}line {}", file, number);
      at_place(place, [&] { read_line(place, text); });
    }
    return std::move(sounds_);
  }

 private:
  std::string text_of(const std::string& path) const {
    try {
      return library_.read_art(path);
    } catch (const std::runtime_error& failure) {
      // As a Mistake, a failure to read a used file can be given the place of the line that uses
      // it.
      throw Mistake(failure.what());
    }
  }

  void read_line(const std::string& place, const std::string& text) {
    const Tokens tokens = tokenise(text);
    // Blank lines and comments leave the open block open. Past this point the text has a first
    // character to test.
    if (tokens.empty()) return;
    if (!std::isspace(static_cast<unsigned char>(text.front()))) {
      open_block(place, tokens);
    } else if (phrase_) {
      phrase_->insert(phrase_->end(), tokens.begin(), tokens.end());
    } else if (recipe_) {
      recipe_->layers.emplace_back(place, tokens);
    } else {
      throw Mistake("an indented line belongs below sound, define or let");
    }
  }

  Tokens tokenise(const std::string& text) const {
    Tokens tokens;
    std::istringstream input(text);
    // Only a # that starts a word begins a comment, so "F#4" keeps its sharp.
    for (std::string token; input >> token && !token.starts_with('#');) {
      if (!token.starts_with('$')) {
        tokens.push_back(token);
        continue;
      }
      const auto phrase = phrases_.find(token.substr(1));
      if (phrase == phrases_.end()) throw Mistake(fmt::format("no let above names {}", token));
      // The phrase was expanded when its own line was read, so one pass is enough, and a let can
      // build only on those above it.
      tokens.insert(tokens.end(), phrase->second.begin(), phrase->second.end());
    }
    return tokens;
  }

  void open_block(const std::string& place, const Tokens& tokens) {
    // At most one of the two is ever set. Clearing them also matters for "use": the nested Reader
    // may grow the definitions and move the recipe that an old pointer named.
    phrase_ = nullptr;
    recipe_ = nullptr;
    if (tokens.front() == "let" && tokens.size() > 1) {
      // A map's entries stay put as others are added, so the pointer holds. A second let of the
      // same name replaces the first for later lines only.
      phrase_ = &(phrases_[tokens[1]] = Tokens(tokens.begin() + 2, tokens.end()));
      return;
    }
    const Line line(place, tokens);
    if (line.name() == "sound") {
      open_recipe(sounds_, packaged_path(line), line);
    } else if (line.name() == "define") {
      open_recipe(library_.definitions, line.only_word("a name"), line);
    } else if (line.name() == "folder") {
      folder_ = line.only_word("a path");
    } else if (line.name() == "use") {
      Reader(library_).read(line.only_word("a path"));
    } else {
      throw Mistake("expected sound, define, let, folder or use; layers are indented");
    }
  }

  std::string packaged_path(const Line& line) const {
    // The checks see the joined path, so a capital in the folder is refused too.
    const auto path = contained_path((folder_ / line.only_word("a path")).string());
    if (!path || path->extension() != ".ogg" || path->string() != lower_case(path->string())) {
      throw Mistake("a sound's path is relative, in lower case and ends in .ogg");
    }
    return path->string();
  }

  void open_recipe(std::vector<Recipe>& recipes, const std::string& name, const Line& heading) {
    // Names are unique within one list, so a sound and a definition may share one. Definitions
    // clash across files as well.
    if (const Recipe* earlier = find_named(recipes, name)) {
      throw Mistake(fmt::format("{} is already made at {}", name, earlier->heading.place()));
    }
    // Adding a recipe may move the earlier ones, but the pointer then moves on to the new one.
    recipe_ = &recipes.emplace_back(Recipe{name, heading, {}});
  }

  Library& library_;
  std::vector<Recipe> sounds_;
  std::map<std::string, Tokens> phrases_;
  std::filesystem::path folder_;
  Tokens* phrase_ = nullptr;  ///< What indented lines add to, if not to the recipe.
  Recipe* recipe_ = nullptr;
};

}  // namespace

RecipeBook read_recipes(const std::string& path, const ReadArt& read_art) {
  Library library{path, read_art};
  // Read first, so a definition in the main file that repeats a shared name is the one reported.
  Reader(library).read(shared_gestures);
  std::vector<Recipe> sounds = Reader(library).read(path);
  return {std::move(sounds), std::move(library.definitions)};
}

}  // namespace moss::synth
