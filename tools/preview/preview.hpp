#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/graphics/image.hpp"
#include "runtime/math/color.hpp"

// Pictures for reviewing art; docs/art.md tells how to ask for them. Each throws when it cannot be drawn.

namespace moss {

struct PreviewOptions {
  std::filesystem::path baked_data;
  std::optional<Rect> view;  ///< The units to show; otherwise all there is.
  double scale = 1;          ///< Pixels a unit.
  Color paper = Color::hex(0xE9EEF3);
  bool boxes = false;

  std::vector<std::string> animations;  ///< Patterns with "*" and "?"; all when empty.
  std::string skin = "default";
  int frames = 8;
};

/// A sheet as it is laid out, from its source below some art/ folder.
Image preview_sheet(const std::filesystem::path& sheet, const PreviewOptions& options);

/// One row of frames for each animation.
Image preview_strips(const std::string& skeleton, const PreviewOptions& options);

/// Things from back to front: "picture.png[:frame]" or "skeleton.json[:animation[:frame[:skin]]]", each with
/// an optional "@x,y[,scale[,y_scale]]".
Image preview_scene(const std::vector<std::string>& things, const PreviewOptions& options);

}  // namespace moss
