#pragma once

#include <map>
#include <string>

#include "bake/job.hpp"
#include "runtime/math/geometry.hpp"

namespace moss {

/// The sizes of the pictures that a level of one theme can use, straight from their sheets.
class LevelArt {
 public:
  LevelArt(BakeJob& job, std::string theme);

  std::string ground_texture() const { return "spr_ground_" + theme_; }
  std::string edge_texture() const { return "spr_edge_" + theme_; }
  std::string decor_path(const std::string& name) const {
    return "race/decor/" + theme_ + "_" + name + ".png";
  }

  /// Throws BakeError for a picture that is not there.
  Vec2 size_of(const std::string& path) const;
  Vec2 texture_size(const std::string& name) const { return size_of("assets/" + name + ".png"); }

 private:
  std::string theme_;
  std::map<std::string, Vec2, std::less<>> sizes_;
};

/// The order in which the parts of a level are drawn. The car is at -3.
namespace level_depth {
inline constexpr double sky = 50;
inline constexpr double back_row = 40;
inline constexpr double front_row = 30;
inline constexpr double finish = 20;
inline constexpr double road = 15;
inline constexpr double road_end = 12;
inline constexpr double ground = 10;
inline constexpr double object = 5;
}  // namespace level_depth

}  // namespace moss
