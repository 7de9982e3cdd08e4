/*
 * Reads and writes what is stored for each picture: the colour map, the export, the pixel counts
 * and the first progress. Functions that touch the colour map or the export first wait for the
 * picture's background saves, so they neither read an old state nor write at the same time as a
 * save. Missing or unusable content leads to a default or to no result, not to a fault of its own.
 */
#include "coloring/files/painting_files.hpp"

#include <fmt/format.h>

#include "coloring/files/painting_saves.hpp"
#include "core/analytics/debug_log.hpp"

namespace moss {
namespace {

constexpr std::string_view progress_path = "saves/progress.data";
constexpr std::size_t bytes_per_count = 4;  ///< The lowest first.
/// The export's note of its colours, in region order, each as six hexadecimal digits.
constexpr std::string_view colors_keyword = "colours";

// A colour of value 255 gives `0000ff`. The fixed width keeps the regions apart without
// separators. export_shows compares this text as a whole, so a change of order or format makes
// existing exports count as showing other colours.
std::string colors_note(const RegionColors& colors) {
  std::string note;
  for (const Color color : colors) note += fmt::format("{:06x}", color.value);
  return note;
}

std::string pixel_counts_path(std::string_view picture) {
  return "./saves/" + std::string(picture) + "pix_cnt";
}

}  // namespace

std::string colors_path(std::string_view picture) {
  return "./saves/" + std::string(picture) + ".map";
}

ValueMap colors_map(const RegionColors& colors) {
  ValueMap saved;
  for (int region = 0; region < region_limit; ++region) {
    saved[std::to_string(region)] = static_cast<double>(colors[region].value);
  }
  return saved;
}

RegionColors read_colors(Game& game, std::string_view picture) {
  painting_saves(game).wait_for(game, picture);
  const ValueMap saved = game.platform.storage.load_map(colors_path(picture)).value_or(ValueMap{});
  RegionColors colors;
  for (int region = 0; region < region_limit; ++region) {
    const double value = find_number(saved, std::to_string(region)).value_or(unpainted.value);
    // Checked while it is still a double, since casting a number that does not fit the integer is
    // undefined. NaN fails both comparisons and so reads as unpainted too.
    const bool is_color = value >= 0 && value <= colors::white.value;
    colors[region] = is_color ? Color{static_cast<std::uint32_t>(value)} : unpainted;
  }
  return colors;
}

void write_colors(Game& game, std::string_view picture, const RegionColors& colors) {
  painting_saves(game).wait_for(game, picture);
  game.platform.storage.save_map(colors_path(picture), colors_map(colors));
}

std::optional<PixelCounts> read_pixel_counts(Game& game, std::string_view picture, const RegionSet& regions) {
  const std::string path = pixel_counts_path(picture);
  // A missing file is an ordinary case and is not logged, unlike a damaged one.
  if (!game.platform.storage.exists(path)) return std::nullopt;
  const auto refuse = [&](const std::string& fault) {
    dlog(game, path + " " + fault + " --- buffer error");
    return std::nullopt;
  };

  const std::string bytes = game.platform.storage.read(path).value_or("");
  // Guards the indexing below. Bytes beyond the last region are ignored.
  if (bytes.size() < region_limit * bytes_per_count) return refuse("is too short");

  PixelCounts counts{};
  for (int region = 0; region < region_limit; ++region) {
    for (std::size_t byte = 0; byte < bytes_per_count; ++byte) {
      // Goes through uint8_t because char may be signed, and a byte from 128 up would then fill
      // the higher bits with ones.
      const std::uint32_t part = static_cast<std::uint8_t>(bytes[region * bytes_per_count + byte]);
      // The bytes 44, 1, 0, 0 give 44 + 1 * 256 = 300.
      counts[region] |= part << (8 * byte);
    }
    // A count of 0 is refused only for regions that the picture has; the others may well be 0.
    if (regions[region] && counts[region] == 0) return refuse("lacks region " + std::to_string(region));
  }
  return counts;
}

void write_pixel_counts(Game& game, std::string_view picture, const PixelCounts& counts) {
  std::string bytes;
  for (const std::uint32_t count : counts) {
    // The cast keeps the lowest eight bits, so 300 is written as 44, 1, 0, 0, which
    // read_pixel_counts puts together again.
    for (std::size_t byte = 0; byte < bytes_per_count; ++byte)
      bytes += static_cast<char>(count >> (8 * byte));
  }
  game.platform.storage.write(pixel_counts_path(picture), bytes);
}

std::string export_path(std::string_view picture) {
  return "./saves/save_" + std::string(picture) + ".png";
}

bool has_export(Game& game, std::string_view picture) {
  painting_saves(game).wait_for(game, picture);
  return game.platform.storage.exists(export_path(picture));
}

std::string encode_export(const PaintingExport& painting) {
  return with_png_text(encode_png(painting.image), colors_keyword, colors_note(painting.colors));
}

bool export_shows(Game& game, std::string_view picture, const RegionColors& colors) {
  painting_saves(game).wait_for(game, picture);
  const std::optional<std::string> png = game.platform.storage.read(export_path(picture));
  // Only the note is compared, not the pixels. It must therefore be written together with the
  // image, as encode_export does.
  return png && find_png_text(*png, colors_keyword) == colors_note(colors);
}

void record_first_progress(Game& game, std::string_view picture, int painted_regions) {
  ValueMap progress_map = game.platform.storage.load_map(progress_path).value_or(ValueMap{});
  // emplace leaves an existing entry alone and says so, and the file is then not written again.
  if (progress_map.emplace(picture, static_cast<double>(painted_regions)).second) {
    game.platform.storage.save_map(progress_path, progress_map);
  }
}

}  // namespace moss
