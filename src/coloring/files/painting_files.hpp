#pragma once

#include <string>

#include "coloring/picture/painting.hpp"
#include "platform/value.hpp"
#include "runtime/graphics/image.hpp"

namespace moss {

class Game;

// What is kept of each picture in the player's storage, by the picture's name.

/// The packaged folder of its skeleton and its sounds.
inline std::string picture_folder(std::string_view picture) {
  return "paint/animations/" + std::string(picture) + "/";
}

/// The ColoringSave, its colour map. Whatever is missing from it, or is no colour, reads as unpainted. Both
/// wait for the picture's saves that are under way; painting itself saves through PaintingSaves.
RegionColors read_colors(Game& game, std::string_view picture);
void write_colors(Game& game, std::string_view picture, const RegionColors& colors);
std::string colors_path(std::string_view picture);
/// What the colour map holds: every region, the unpainted ones too.
ValueMap colors_map(const RegionColors& colors);

/// The PixelCountFile, a cache of the regions' areas. None when it is missing, short or lacks one of the
/// regions, which could then never be hit.
std::optional<PixelCounts> read_pixel_counts(Game& game, std::string_view picture, const RegionSet& regions);
void write_pixel_counts(Game& game, std::string_view picture, const PixelCounts& counts);

/// The PaintingExport, the image of the painting that the gallery and the wall frames show. A blank painting
/// has none. Once has_export has answered, the file is as the newest save left it.
struct PaintingExport {
  Image image;
  RegionColors colors;  ///< Those that it shows.
};
std::string export_path(std::string_view picture);
bool has_export(Game& game, std::string_view picture);
/// A PNG that notes the colours that it shows.
std::string encode_export(const PaintingExport& painting);
/// Whether the export shows these colours. One that does not say, as those of earlier versions, counts as
/// showing others.
bool export_shows(Game& game, std::string_view picture, const RegionColors& colors);

/// Notes in the ColoringProgressRecord how many regions were painted when the picture was first opened.
/// Later calls change nothing.
void record_first_progress(Game& game, std::string_view picture, int painted_regions);

}  // namespace moss
