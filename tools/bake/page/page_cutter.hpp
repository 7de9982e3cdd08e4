#pragma once

#include <optional>
#include <vector>

#include "bake/page/page_layout.hpp"
#include "bake/sheet/bake_sheet.hpp"

namespace moss {

/// What one slot of a colouring page shows. Its origin is its bone's pivot.
struct PagePiece {
  std::optional<int> region;  ///< None for line work.
  BakedPicture picture;
};

/// A white piece for each region that shows in the layer, and then all its line work as one more.
std::vector<PagePiece> cut_layer(const SvgDocument& page, const PageLayout& layout, const PageLayer& layer);

/// The gallery's card of the uncoloured page.
BakedPicture draw_page_preview(const SvgDocument& page);

}  // namespace moss
