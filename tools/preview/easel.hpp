#pragma once

#include <map>
#include <string>
#include <utility>

#include "bake/svg/cairo_image.hpp"
#include "platform/package.hpp"
#include "runtime/skeleton/skeleton_player.hpp"

namespace moss {

/// The baked pictures and skeletons, each loaded once. Throws when one is missing.
class Gallery {
 public:
  struct Picture {
    PictureInfo info;
    CairoImage image;
  };

  explicit Gallery(const std::filesystem::path& baked_data) : package_(baked_data) {}

  const Picture& picture(const std::string& path, Color tint = colors::white);
  /// Refuses a skin that the skeleton lacks.
  SkeletonPlayer skeleton(const std::string& path, const std::string& skin) const;

  /// A picture's bounding box around its origin.
  Rect bounds(const std::string& path);
  /// A pose's bounding box; with `everything`, also of the slots that keep out of it.
  std::optional<Rect> bounds(const SkeletonPlayer& player, bool everything = false);

 private:
  Package package_;
  std::map<std::pair<std::string, std::uint32_t>, Picture> pictures_;
};

/// A picture in the making. Places are in its pixels.
class Easel {
 public:
  Easel(Size size, Color paper);

  void draw(const Gallery::Picture& picture, const Transform& place, int frame = 0, double alpha = 1);
  void draw(const SkeletonPlayer& player, Gallery& gallery, const Transform& place);
  void outline(const Rect& box, Color color);
  void cross(Vec2 at);
  void label(const std::string& text, Vec2 top_left);

  Image pixels() const { return image_.pixels(); }

 private:
  void set_color(Color color);

  CairoImage image_;
};

}  // namespace moss
