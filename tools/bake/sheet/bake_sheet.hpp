#pragma once

#include "bake/job.hpp"
#include "bake/svg/svg_document.hpp"

namespace moss {

inline constexpr int max_texture_side = 4096;

struct BakedPicture {
  Image image;
  PictureInfo info;
};

/// A group of the document, as its `data-` attributes ask (see docs/art.md). Throws BakeError.
BakedPicture bake_picture(const SvgDocument& sheet, const SvgElement& group);

/// Every picture of the job's sheet.
void bake_sheet(BakeJob& job);

}  // namespace moss
