/*
 * Pairs each picture of the race's background with the name it has in the sprite cache and the
 * file it is loaded from. The patterns are compile-time constants, and load passes both strings to
 * load_sprite.
 */
#pragma once

#include <string_view>

#include "core/drawing/sprite_cache.hpp"

namespace moss {

/// A picture of the race's background.
struct WallPattern {
  // Both views point at string literals in the constants below, so copies of a pattern stay valid.
  std::string_view cache_name;
  std::string_view file;

  SpritePtr load(Game& game) const { return load_sprite(game, cache_name, file); }
};

namespace wall_pattern {
inline constexpr WallPattern sky{"spr_wall_pattern_base", "sprites/wall_pattern_base.png"};
inline constexpr WallPattern distant_clouds{"_10_distant_clouds", "sprites/wall_pattern_1.png"};
inline constexpr WallPattern distant_clouds_2{"_09_distant_clouds1", "sprites/wall_pattern_2.png"};
inline constexpr WallPattern clouds{"_08_clouds", "sprites/wall_pattern_3.png"};
inline constexpr WallPattern huge_clouds{"_07_huge_clouds", "sprites/wall_pattern_4.png"};
inline constexpr WallPattern hills{"_06_hill2", "sprites/wall_pattern_5.png"};
}  // namespace wall_pattern

}  // namespace moss
