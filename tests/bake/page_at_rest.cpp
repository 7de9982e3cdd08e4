/*
 * Poses a colouring page at the start of its animation and keeps each visible slot's picture with
 * the way from page points to its pixels. The queries then run over these pieces from front to
 * back, without posing the skeleton again.
 */
#include "bake/page_at_rest.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace moss {

PageAtRest::PageAtRest(const Package& package, const std::string& name)
    : player_(Skeleton::load(fmt::format("paint/animations/{0}/{0}.json", name),
                             [&](const std::string& path) { return package.read(path); })) {
  player_.play("start");
  for (const PosedSlot& slot : player_.pose()) {
    if (slot.alpha == 0) continue;
    const std::string& slot_name = player_.skeleton().slot_names()[slot.slot];
    const std::string png = package.read(player_.skeleton().pictures()[slot.picture]).value();
    const PictureInfo info = read_picture_info(png).value();
    // A slot named slot12 becomes region 12, and a name that does not begin with slot is line
    // work. In the transform a point first goes back into the slot's own units, then is scaled by
    // the density and moved by the origin in pixels.
    pieces_.push_back(
        {slot_name.starts_with("slot") ? std::stoi(slot_name.substr(4)) : line_work,
         decode_picture(png).value(), info,
         Transform::place(info.origin * info.density, Vec2(info.density)) * slot.transform.inverse()});
  }
  // The pose lists the slots from back to front, and region_at needs the front one first.
  std::reverse(pieces_.begin(), pieces_.end());
}

int PageAtRest::region_count() const {
  int count = 0;
  // Line work is -1 and adds nothing; regions 0 and 3 alone give 4.
  for (const Piece& piece : pieces_) count = std::max(count, piece.region + 1);
  return count;
}

int PageAtRest::region_at(Vec2 point) const {
  for (const Piece& piece : pieces_) {
    const Vec2 pixel = piece.to_pixels.apply(point);
    const bool inside = Rect::at({0, 0}, piece.image.size - 1).contains(pixel);
    // Where a picture is less than half opaque, the point falls through to the piece behind.
    if (inside && piece.image.alpha_at(Size(pixel)) >= 128) return piece.region;
  }
  return bare;
}

double PageAtRest::drawn_area() const {
  double area = 0;
  // Overlapping boxes are counted in full each time.
  for (const Piece& piece : pieces_) area += piece.info.frame_size().x * piece.info.frame_size().y;
  return area;
}

}  // namespace moss
