#include "bake/page/page_cutter.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "bake/svg/cairo_image.hpp"

namespace moss {
namespace {

constexpr double line_density = 1.4;
/// Lower, since the lines hide a region's edges.
constexpr double region_density = 1;
/// Units around a layer in which the faint edges of its shapes still fall.
constexpr double spare_room = 4;

constexpr std::string_view black_regions = "[class]{fill:#000 !important}";
constexpr std::string_view white_regions = "[class]{fill:#fff !important}";
constexpr std::string_view no_line_work =
    "*{stroke:none !important} [fill]:not([class]){fill:none !important}";

/// The elements under the given rules of style, of which later ones win.
SvgDrawing restyled(const SvgDocument& page, SvgElement shapes, std::string css) {
  shapes.name = "g";  // A copy of the root would otherwise count as a nested viewport.
  shapes.children.push_back({.name = "style", .children = {{.text = std::move(css)}}});
  return page.drawing(shapes);
}

/// White where the region shows, up to the middle of its outlines.
Image region_pixels(const SvgDocument& page, const PageLayer& layer, std::string_view region,
                    const Rect& box) {
  const std::string css =
      fmt::format("{} {} [class].{}{{fill:#fff !important}}", no_line_work, black_regions, region);
  Image image = restyled(page, layer.shapes, css).render(box, region_density);
  for (std::size_t at = 0; at < image.bytes.size(); at += bytes_per_pixel) {
    image.bytes[at + 3] = image.bytes[at];
  }
  return image;
}

/// The layer with its regions cut out. A pixel is a region's as far as it changes with the regions' colour.
Image line_pixels(const SvgDocument& page, const PageLayer& layer, const Rect& box) {
  Image lines = restyled(page, layer.shapes, std::string(black_regions)).render(box, line_density);
  const Image lit = restyled(page, layer.shapes, std::string(white_regions)).render(box, line_density);
  for (std::size_t at = 0; at < lines.bytes.size(); at += bytes_per_pixel) {
    std::uint8_t* pixel = &lines.bytes[at];
    const int region_share = lit.bytes[at] - pixel[0];
    pixel[3] = std::max({pixel[3] - region_share, int{pixel[0]}, int{pixel[1]}, int{pixel[2]}});
  }
  return lines;
}

Image pasted(const Image& part, Vec2 at, const CairoImage& onto) {
  const CairoImage source(part);
  cairo_set_source_surface(onto.pen(), source.surface(), at.x, at.y);
  cairo_paint(onto.pen());
  return onto.pixels();
}

/// What shows of an image, with a clear pixel all round. `origin` is in units from its top-left corner.
std::optional<BakedPicture> trimmed(const Image& image, double density, Vec2 origin) {
  const std::optional<Rect> seen = visible_bounds(image, Rect::at({0, 0}, image.size));
  if (!seen) return std::nullopt;
  const Rect kept = seen->grown(1);
  const Size size(kept.size());
  return BakedPicture{pasted(image, -kept.top_left(), CairoImage(size)),
                      {.pixels = size,
                       .density = density,
                       .origin = origin - kept.top_left() / density,
                       .bounds = Rect::at({0, 0}, kept.size() / density)}};
}

}  // namespace

std::vector<PagePiece> cut_layer(const SvgDocument& page, const PageLayout& layout, const PageLayer& layer) {
  const std::optional<Rect> drawn = page.drawing(layer.shapes).visible_box(region_density);
  if (!drawn) return {};
  const Rect box = drawn->grown(spare_room);
  const Vec2 origin = layout.bones[layer.bone].pivot - box.top_left();

  std::vector<PagePiece> pieces;
  const auto add = [&](std::optional<int> region, const Image& image, double density) {
    if (auto picture = trimmed(image, density, origin)) pieces.push_back({region, std::move(*picture)});
  };
  for (const int region : layer.regions) {
    add(region, region_pixels(page, layer, layout.regions[region], box), region_density);
  }
  add(std::nullopt, line_pixels(page, layer, box), line_density);
  return pieces;
}

BakedPicture draw_page_preview(const SvgDocument& page) {
  constexpr double density = 2;
  constexpr Rect card = Rect::at({0, 0}, {300, 180});
  // A gallery tile lays the exported painting over this window, so the page's lines must lie where its do.
  constexpr Rect window = Rect::around(card.centre(), {254, 152});
  constexpr Rect exported = Rect::around({0, 0}, Vec2{632, 378} / 0.755);

  const SvgDrawing paper(
      fmt::format(R"(<rect width="{}" height="{}" rx="20" fill="#fff"/>)", card.width(), card.height()));
  const Image lines =
      restyled(page, page.root(), fmt::format("{} [data-hidden]{{display:none}}", white_regions))
          .render(exported, density * window.width() / exported.width());
  Image image = pasted(lines, window.top_left() * density, CairoImage(paper.render(card, density)));
  const PictureInfo info{.pixels = image.size, .density = density, .origin = card.centre(), .bounds = card};
  return {std::move(image), info};
}

}  // namespace moss
