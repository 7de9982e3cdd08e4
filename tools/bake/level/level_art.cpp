/*
 * Collects picture sizes by id from the common ground sheet and the theme's scenery sheet. A
 * picture without a `data-box` is passed over here, so only asking `size_of` for it fails.
 */
#include "bake/level/level_art.hpp"

#include "bake/svg/svg_document.hpp"

namespace moss {

LevelArt::LevelArt(BakeJob& job, std::string theme) : theme_(std::move(theme)) {
  for (const std::string& sheet : {std::string("ground"), "scenery_" + theme_}) {
    SvgElement::parse(job.read("art/race/" + sheet + ".svg")).for_each([this](const SvgElement& element) {
      if (!is_picture(element)) return;
      // `emplace` keeps the first size when an id comes twice.
      if (const auto box = element.rect("data-box")) sizes_.emplace(element.attribute("id"), box->size());
    });
  }
}

Vec2 LevelArt::size_of(const std::string& path) const {
  const auto found = sizes_.find(path);
  if (found == sizes_.end()) throw BakeError("there is no picture {} with a data-box", path);
  return found->second;
}

}  // namespace moss
