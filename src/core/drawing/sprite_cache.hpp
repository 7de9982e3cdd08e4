#pragma once

#include <map>
#include <string>

#include "runtime/graphics/sprite_loader.hpp"

namespace moss {

class Game;

/// The sprites that have been loaded from files. A file that fails gives a fallback, so the result is never
/// null while the fallbacks themselves are packaged.
class SpriteCache {
 public:
  explicit SpriteCache(Game& game);

  SpritePtr load(std::string_view file, std::string_view name);
  /// Null unless something is cached under the name.
  SpritePtr find(std::string_view name) const;
  SpritePtr asset(std::string_view name);
  /// Without caching it. Null when the file cannot be loaded as a skeleton.
  SpritePtr load_skeleton(std::string_view file);

  void forget(const SpritePtr& sprite);
  void forget_all();

 private:
  using Table = std::map<std::string, SpritePtr, std::less<>>;

  SpritePtr load_picture(std::string_view file);
  /// What is loaded will soon be drawn, so its decoding starts at once.
  SpritePtr made_ready(SpritePtr sprite) const;
  SpritePtr fall_back(std::string_view file);

  Game& game_;
  SpriteLoader loader_;
  Table load_res;  ///< By cache name, until the next freeing.
  Table failed_;   ///< Cache names that stay bound to a fallback for the rest of the run.
  Table assets_;
};

/// A picture, with its origin at its centre, or a ".json" skeleton; from the package, or else from the
/// player's storage. The name, not the file, is the key of the cache.
SpritePtr loadSprite(Game& game, std::string_view file, std::string_view name);
inline SpritePtr load_sprite(Game& game, std::string_view name, std::string_view file) {
  return loadSprite(game, file, name);
}

/// One of the game's own pictures or skeletons, by its bare name and with the origin it was drawn with.
SpritePtr sprite_asset(Game& game, std::string_view name);

/// Lets go of a sprite and takes it out of the cache, so that its name is loaded anew.
void sprite_delete_safe(Game& game, SpritePtr& sprite);

/// Empties the cache. A sprite goes as soon as nobody shows it.
void FreeRes(Game& game);

}  // namespace moss
