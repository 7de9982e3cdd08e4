/*
 * Renders one SVG sheet straight from its source, at the view asked for or else its own viewBox,
 * and lays the result on paper.
 */
#include "bake/bake_error.hpp"
#include "bake/svg/svg_document.hpp"
#include "platform/files/disk.hpp"
#include "preview/easel.hpp"
#include "preview/preview.hpp"

namespace moss {
namespace {

/// The folder that holds the art/ in which the sheet lies; the working directory for a sheet from elsewhere.
std::filesystem::path project_of(const std::filesystem::path& sheet) {
  // Climbs from the file, so the innermost art/ wins: "/work/art/pet/pet.svg" gives "/work". The
  // root has no relative path, which ends the loop.
  for (std::filesystem::path folder = sheet; folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "art") return folder.parent_path();
  }
  return {};
}

}  // namespace

Image preview_sheet(const std::filesystem::path& sheet, const PreviewOptions& options) {
  // Made absolute first, so that art/ is found even when the sheet is named from inside that
  // folder.
  const std::filesystem::path file = std::filesystem::absolute(sheet);
  const SvgDocument document(file, [&](const std::string& path) {
    if (const std::optional<std::string> text = read_file(project_of(file) / path)) return *text;
    throw BakeError("cannot read {}", path);
  });
  const std::optional<Rect> view = options.view ? options.view : document.root().rect("viewBox");
  if (!view) throw BakeError("{} has no viewBox", sheet.string());

  const Image image = document.drawing(document.root()).render(*view, options.scale);
  Easel easel(image.size, options.paper);
  // The render already has the view and the scale in it, so the image is placed without a
  // transform of its own.
  easel.draw({{.pixels = image.size}, CairoImage(image)}, {});
  return easel.pixels();
}

}  // namespace moss
