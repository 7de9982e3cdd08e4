#pragma once

#include <string>
#include <vector>

#include "bake/svg/svg_document.hpp"

namespace moss {

struct PageBone {
  std::string name;
  int parent = -1;   ///< An index into PageLayout::bones; -1 for the page itself.
  Vec2 pivot{0, 0};  ///< In the page's units.
  bool hidden = false;
};

/// Shapes that follow each other in the drawing and move with the same bone.
struct PageLayer {
  int bone = 0;
  SvgElement shapes;         ///< Inside copies of their groups, so that they lie where they do on the page.
  std::vector<int> regions;  ///< Those that the shapes name, in rising order.
};

/// How a colouring page is put together (see docs/art.md).
struct PageLayout {
  std::vector<std::string> regions;  ///< Their classes, by region number.
  std::vector<PageBone> bones;       ///< The first is the page itself.
  std::vector<PageLayer> layers;     ///< From back to front.
};

/// Throws BakeError.
PageLayout read_page_layout(const SvgDocument& page);

}  // namespace moss
