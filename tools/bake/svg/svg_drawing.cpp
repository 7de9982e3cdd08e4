/*
 * Draws markup with librsvg onto a cairo image, and finds how far a drawing reaches by looking at
 * its pixels. load() wraps the markup in an svg element whose viewBox selects the part to show,
 * and render() fills an image with that part. visible_box() starts from the outline that librsvg
 * computes and calls render() with growing margins around it.
 */
#include "bake/svg/svg_drawing.hpp"

#include <memory>

#include <glm/common.hpp>
#include <librsvg/rsvg.h>

#include "bake/bake_error.hpp"
#include "bake/svg/cairo_image.hpp"

namespace moss {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error and frees it, also while throwing.
void throw_if_set(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  if (owned) throw BakeError("{}", owned->message);
}

Handle load(const std::string& markup, const Rect& view) {
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
      view.left, view.top, view.width(), view.height(), markup);
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                g_object_unref);
  throw_if_set(error);
  return handle;
}

/// Of shapes and strokes, known without drawing them. Blurs reach further, and clipped shapes less far.
Rect outline_box(const std::string& markup) {
  // A view and a viewport of 1 by 1 make a scale of 1, so the box comes back in the drawing's own
  // units.
  const RsvgRectangle unit{0, 0, 1, 1};
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(load(markup, {0, 0, 1, 1}).get(), nullptr, &unit, &ink, &logical,
                                     &error);
  throw_if_set(error);
  return Rect::at({ink.x, ink.y}, {ink.width, ink.height});
}

Rect on_pixel_grid(const Rect& box, double density) {
  const Vec2 first = glm::floor(box.top_left() * density);
  const Vec2 end = glm::ceil(Vec2{box.right, box.bottom} * density);
  return Rect::at(first / density, (end - first) / density);
}

}  // namespace

Size pixels_covering(const Rect& box, double density) {
  constexpr double beyond_any_image = 1e8;
  return glm::clamp(glm::ceil(box.size() * density - tolerance), 1.0, beyond_any_image);
}

Image SvgDrawing::render(const Rect& box, double density) const {
  const Size size = pixels_covering(box, density);
  const CairoImage image(size);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
  // The view is as large as the whole pixels, not as the box, which keeps the scale at density. At
  // 2 pixels a unit, 21 pixels show 10.5 units of a box 10.3 wide.
  const Handle handle = load(markup_, Rect::at(box.top_left(), Vec2(size) / density));
  GError* error = nullptr;
  rsvg_handle_render_document(handle.get(), image.pen(), &viewport, &error);
  throw_if_set(error);
  return image.pixels();
}

std::optional<Rect> SvgDrawing::visible_box(double density) const {
  const Rect outline = outline_box(markup_);
  const bool may_blur = markup_.find("<filter") != std::string::npos;
  // Draws with room to spare, and with more of it until nothing touches the edge.
  for (double room = may_blur ? 48 : 4;; room *= 2) {
    const Rect probe = on_pixel_grid(outline.grown(room / density), density);
    const Image image = render(probe, density);
    const Rect all = Rect::at({0, 0}, image.size);
    const std::optional<Rect> seen = visible_bounds(image, all);
    if (!seen) return std::nullopt;
    // Holds when at least one empty pixel is left on each side; otherwise something may be cut
    // off, and the room doubles.
    if (seen->grown(1).joined(all) == all) {
      return Rect::at(probe.top_left() + seen->top_left() / density, seen->size() / density);
    }
  }
}

}  // namespace moss
