/*
 * Loads sprites and shares them by name, along two separate paths. load() takes a file and a cache
 * name and looks in the package, then for pictures in storage; asset() derives the file from the
 * bare name. When loading fails, both turn to fall_back(), which itself gets its substitute
 * through asset(), so the fallback sprites live in the asset table.
 */
#include "core/drawing/sprite_cache.hpp"

#include "core/analytics/debug_log.hpp"
#include "platform/heap.hpp"

namespace moss {
namespace {

constexpr std::string_view spr_gear = "spr_gear";
constexpr std::string_view skeleton_fake = "skeleton_fake";

bool is_skeleton_file(std::string_view file) {
  return file.find(".json") != std::string_view::npos;
}

std::string load_error(std::string_view file) {
  return "sprite load error: " + std::string(file);
}

}  // namespace

SpriteCache::SpriteCache(Game& game) : game_(game), loader_(game.platform.package) {}

SpritePtr SpriteCache::find(std::string_view name) const {
  for (const Table* table : {&load_res, &failed_}) {
    if (const auto found = table->find(name); found != table->end()) return found->second;
  }
  return nullptr;
}

SpritePtr SpriteCache::load(std::string_view file, std::string_view name) {
  // The name alone decides: a second file under a name already in use gets the first file's
  // sprite.
  if (SpritePtr cached = find(name)) return cached;
  if (SpritePtr loaded = is_skeleton_file(file) ? load_skeleton(file) : load_picture(file)) {
    return load_res[std::string(name)] = made_ready(loaded);
  }
  // Since neither forget() nor forget_all() touches this table, a failed name is not tried again
  // and its error box appears once.
  return failed_[std::string(name)] = fall_back(file);
}

SpritePtr SpriteCache::asset(std::string_view name) {
  if (const auto found = assets_.find(name); found != assets_.end()) return found->second;

  const std::string stem = "assets/" + std::string(name);
  const std::string file = stem + (game_.platform.package.exists(stem + ".json") ? ".json" : ".png");
  SpritePtr sprite = is_skeleton_file(file) ? load_skeleton(file) : loader_.load_picture(file);
  // The two fallbacks are excluded because fall_back() calls asset() for them, which would recurse
  // without end if one were missing. They then come out null.
  if (!sprite && name != spr_gear && name != skeleton_fake) sprite = fall_back(file);
  return assets_[std::string(name)] = made_ready(sprite);
}

SpritePtr SpriteCache::load_skeleton(std::string_view file) {
  constexpr int attempts = 5;
  std::string reason;
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    try {
      return loader_.load_skeleton(std::string(file));
    } catch (const SkeletonError& error) {
      reason = error.what();
      // The first failure stays unreported, as a retry may still succeed; the last error's reason
      // is logged after the loop.
      if (attempt > 1) sd(game_, load_error(file));
    }
  }
  sd(game_, reason);
  game_.missing_assets.emplace(file);
  return nullptr;
}

SpritePtr SpriteCache::load_picture(std::string_view file) {
  SpritePtr sprite = loader_.load_picture(std::string(file));
  if (!sprite) {
    Storage& storage = game_.platform.storage;
    std::optional<Image> stored = decode_picture(storage.read(file).value_or(""));
    if (!stored) {
      // Left in place, it would bring up the error box in every later run too.
      if (storage.exists(file)) storage.keep_damaged(file);
      return nullptr;
    }
    sprite = std::make_shared<Sprite>(std::move(*stored));
  }
  // Pictures from load() turn about their centre, whereas asset() leaves the origin as the loader
  // set it.
  sprite->set_origin(sprite->size() / 2.0);
  return sprite;
}

SpritePtr SpriteCache::made_ready(SpritePtr sprite) const {
  if (sprite && game_.screen.shown) sprite->decode_ahead(game_.background);
  return sprite;
}

SpritePtr SpriteCache::fall_back(std::string_view file) {
  game_.missing_assets.emplace(file);
  if (is_skeleton_file(file)) return asset(skeleton_fake);
  game_.platform.device.show_message(load_error(file));
  return asset(spr_gear);
}

void SpriteCache::forget(const SpritePtr& sprite) {
  // One sprite may be cached under several names, so the whole table is searched by value.
  std::erase_if(load_res, [&](const auto& entry) { return entry.second == sprite; });
}

void SpriteCache::forget_all() {
  load_res.clear();
  // A use count of 1 means that the cache is the sole owner. Null entries count 0 and go too, so
  // those assets are tried again.
  std::erase_if(assets_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

SpritePtr loadSprite(Game& game, std::string_view file, std::string_view name) {
  return game.sprites.load(file, name);
}

SpritePtr sprite_asset(Game& game, std::string_view name) {
  return game.sprites.asset(name);
}

void sprite_delete_safe(Game& game, SpritePtr& sprite) {
  // The caller's pointer is cleared first, while the temporary keeps the sprite alive for the
  // comparison in forget().
  game.sprites.forget(std::exchange(sprite, nullptr));
}

void FreeRes(Game& game) {
  game.sprites.forget_all();
  trim_heap();
}

}  // namespace moss
