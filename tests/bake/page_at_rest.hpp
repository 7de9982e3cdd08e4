#pragma once

#include <string>
#include <vector>

#include "platform/package.hpp"
#include "runtime/graphics/image.hpp"
#include "runtime/skeleton/skeleton_player.hpp"

namespace moss {

/// A baked colouring page in the first frame of "start", as a tap finds it.
class PageAtRest {
 public:
  static constexpr int line_work = -1;
  static constexpr int bare = -2;

  PageAtRest(const Package& package, const std::string& name);

  const SkeletonPlayer& player() const { return player_; }
  int region_count() const;
  /// The number of the region that shows at a point of the page, or `line_work` or `bare`.
  int region_at(Vec2 point) const;
  /// Of all slots' boxes, in square units.
  double drawn_area() const;

 private:
  struct Piece {
    int region;
    Image image;
    PictureInfo info;
    Transform to_pixels;
  };

  SkeletonPlayer player_;
  std::vector<Piece> pieces_;  ///< From front to back.
};

}  // namespace moss
