/*
 * Draws groups of an SVG document into pictures for the game. A group becomes one or more frames,
 * which are all rendered through the same box and laid side by side in one strip, with its
 * measurements beside it. For a whole sheet the pictures are baked and encoded on the job's
 * workers, and written afterwards in the sheet's order.
 */
#include "bake/sheet/bake_sheet.hpp"

#include <algorithm>

namespace moss {
namespace {

// Pixels to a unit of the drawing, when neither the group nor the root gives a data-density.
constexpr double default_density = 2;
/// Pixels left clear around a drawing, so that its edge stays smooth when it is turned or scaled.
constexpr double clear_margin = 2;

/// The game's pictures are lossless WebP, under their packaged names. What other programs show, the desktop's
/// icon and the site's own pictures, stays PNG.
std::string encode_baked(std::string_view path, const BakedPicture& picture) {
  const bool for_others = path == "icon.png" || path.starts_with("site/");
  return for_others ? encode_png(picture.image, picture.info) : encode_picture(picture.image, picture.info);
}

// An empty box means that nothing has been seen yet, and an empty other changes nothing.
void extend(std::optional<Rect>& box, const std::optional<Rect>& other) {
  if (other) box = box ? box->joined(*other) : *other;
}

/// What stands between the frames' groups shows in all of them.
std::vector<SvgDrawing> frames_of(const SvgDocument& sheet, const SvgElement& group) {
  if (!group.has("data-frames")) return {sheet.drawing(group)};
  std::vector<SvgDrawing> frames;
  for (const SvgElement& frame : group.children) {
    if (frame.name != "g") continue;
    // Tells the frames apart by address, so it has to be given the tree's own elements and not
    // copies. A <rect> followed by two <g> gives two frames, each with the <rect>.
    frames.push_back(
        sheet.drawing(group, [&](const SvgElement& child) { return child.name != "g" || &child == &frame; }));
  }
  if (frames.empty()) throw BakeError("has data-frames but no child <g>");
  return frames;
}

// One box for all frames, so that the drawing does not jump from one to the next. The margin is in
// pixels and the box in units: at a density of 2 it grows by 1 unit.
Rect automatic_box(const std::vector<SvgDrawing>& frames, double density) {
  std::optional<Rect> box;
  for (const SvgDrawing& frame : frames) extend(box, frame.visible_box(density));
  if (!box) throw BakeError("shows nothing and has no data-box");
  return box->grown(clear_margin / density);
}

// Copies row by row, because a row of the strip is longer than one of the frame. The frame must
// fit into the strip at that place.
void paste(const Image& frame, int left, Image& strip) {
  for (int y = 0; y < frame.size.y; ++y) {
    std::copy_n(&frame.bytes[frame.offset({0, y})], frame.size.x * bytes_per_pixel,
                &strip.bytes[strip.offset({left, y})]);
  }
}

bool is_opaque(const Image& image) {
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      if (image.alpha_at({x, y}) != 255) return false;
    }
  }
  return true;
}

}  // namespace

BakedPicture bake_picture(const SvgDocument& sheet, const SvgElement& group) {
  const double density =
      group.positive_number("data-density")
          .value_or(sheet.root().positive_number("data-density").value_or(default_density));
  const std::vector<SvgDrawing> frames = frames_of(sheet, group);
  const std::optional<Rect> given_box = group.rect("data-box");
  const Rect box = given_box ? *given_box : automatic_box(frames, density);

  const Size frame_size = pixels_covering(box, density);
  // The limit holds for the whole strip and not for a frame: 30 frames of 150 pixels make 4500 and
  // are refused.
  const std::int64_t width = frame_size.x * std::ssize(frames);
  if (width > max_texture_side || frame_size.y > max_texture_side) {
    throw BakeError("{} x {} pixels; no texture is larger than {} a side", width, frame_size.y,
                    max_texture_side);
  }

  Image strip = Image::blank(Size(width, frame_size.y));
  const Rect whole_frame = Rect::at({0, 0}, frame_size);
  std::optional<Rect> visible;
  for (int number = 0; number < std::ssize(frames); ++number) {
    const Image frame = frames[number].render(box, density);
    // Measured in the frame's own pixels, before it is pasted, so the result covers what any frame
    // shows, wherever the frame lies in the strip.
    extend(visible, visible_bounds(frame, whole_frame));
    paste(frame, number * frame_size.x, strip);
  }

  // A picture with a data-box may show nothing at all; its bounds are then the whole frame.
  const Rect shown = visible.value_or(whole_frame);
  const std::optional<Rect> mask = group.rect("data-mask");
  // The origin and bounds are in units from the box's top left corner, and the pixels are those of
  // the whole strip. A box that starts at (-10, -20) has its origin at (10, 20), and a mask is
  // moved by as much. This must be filled in before the strip is moved out below.
  const PictureInfo info{.pixels = strip.size,
                         .frames = static_cast<int>(frames.size()),
                         .density = density,
                         .origin = Vec2{0, 0} - box.top_left(),
                         .bounds = mask ? mask->moved(-box.top_left())
                                        : Rect::at(shown.top_left() / density, shown.size() / density),
                         .opaque = is_opaque(strip)};
  return {std::move(strip), info};
}

void bake_sheet(BakeJob& job) {
  const SvgDocument sheet(job.source(), [&](const std::string& path) { return job.read(path); });
  // Pointers into the sheet's tree, which stays unchanged while the workers use them.
  std::vector<const SvgElement*> groups;
  sheet.root().for_each([&](const SvgElement& element) {
    if (is_picture(element)) groups.push_back(&element);
  });

  // A slot for each picture, which only the worker with that number fills.
  std::vector<std::string> files(groups.size());
  job.workers().for_each(groups.size(), [&](std::size_t number) {
    try {
      const BakedPicture picture = bake_picture(sheet, *groups[number]);
      files[number] = encode_baked(groups[number]->attribute("id"), picture);
    } catch (const BakeError& error) {
      // The errors thrown while baking do not say which picture they mean, so its id is put in
      // front.
      throw BakeError("{}: {}", groups[number]->attribute("id"), error.what());
    }
  });
  for (std::size_t number = 0; number < groups.size(); ++number) {
    job.write(std::string(groups[number]->attribute("id")), std::move(files[number]));
  }
}

}  // namespace moss
