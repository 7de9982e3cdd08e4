/*
 * Draws baked pictures, posed skeletons and marks on a Cairo image. Gallery reads pictures from
 * the package and keeps them decoded, and Easel places them by transforms. A picture's info links
 * the two: its origin and density turn pixels into the units that the bounds and transforms use.
 */
#include "preview/easel.hpp"

#include "bake/bake_error.hpp"

namespace moss {
namespace {

constexpr double cross_arm = 5;
constexpr double label_size = 13;

}  // namespace

const Gallery::Picture& Gallery::picture(const std::string& path, Color tint) {
  // The tint is worked into the decoded image, so the same path in two tints is kept twice.
  const std::pair key{path, tint.value};
  if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
  // A missing file goes on as empty data, to meet the same check as one that cannot be decoded.
  const std::string png = package_.read(path).value_or("");
  const std::optional<PictureInfo> info = read_picture_info(png);
  const std::optional<Image> image = decode_picture(png);
  if (!info || !image) throw BakeError("there is no baked picture {}", path);
  return pictures_.emplace(key, Picture{*info, CairoImage(*image, tint)}).first->second;
}

SkeletonPlayer Gallery::skeleton(const std::string& path, const std::string& skin) const {
  SkeletonPlayer player(
      Skeleton::load(path, [this](const std::string& file) { return package_.read(file); }));
  if (!player.skeleton().has_skin(skin)) throw BakeError("{} has no skin \"{}\"", path, skin);
  player.set_skin(skin);
  return player;
}

Rect Gallery::bounds(const std::string& path) {
  const PictureInfo& info = picture(path).info;
  // Relative to the origin: bounds from 10 to 50 with the origin at 30 become -20 to 20.
  return info.bounds.moved(-info.origin);
}

std::optional<Rect> Gallery::bounds(const SkeletonPlayer& player, bool everything) {
  // Starts from the skeleton's own box, if it has one. With no box and no slot that counts, the
  // result stays empty.
  std::optional<Rect> all = player.skeleton().box();
  for (const PosedSlot& slot : player.pose()) {
    if (slot.picture < 0 || slot.alpha <= 0 || !(slot.in_bounds || everything)) continue;
    const Rect box = slot.transform.apply(bounds(player.skeleton().pictures()[slot.picture]));
    // The first box is joined with itself, which changes nothing.
    all = all.value_or(box).joined(box);
  }
  return all;
}

Easel::Easel(Size size, Color paper) : image_(size) {
  set_color(paper);
  cairo_paint(image_.pen());
  cairo_set_line_width(image_.pen(), 1);
  cairo_set_font_size(image_.pen(), label_size);
}

void Easel::draw(const Gallery::Picture& picture, const Transform& place, int frame, double alpha) {
  if (nearly_equal(place.determinant(), 0)) return;  // Cairo would refuse all further drawing.
  const PictureInfo& info = picture.info;
  // Scales pixels to units, moves the origin to zero and then applies the place. At density 2 with
  // the origin at (20, 10), pixel (40, 20) lands on the place's own origin.
  const Transform map = place * Transform::place(-info.origin, Vec2(1 / info.density));
  const cairo_matrix_t matrix{map.x_axis.x, map.x_axis.y, map.y_axis.x,
                              map.y_axis.y, map.origin.x, map.origin.y};
  // The frames lie side by side. In a picture 400 wide with 4 frames each is 100 wide, and frame 2
  // is drawn by shifting the picture 200 to the left; the clip hides its neighbours.
  const int width = info.pixels.x / info.frames;

  cairo_t* pen = image_.pen();
  // The transform, clip and antialias setting below last only until the restore.
  cairo_save(pen);
  cairo_transform(pen, &matrix);
  cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);  // Tiles meet without a seam, as in the game.
  cairo_rectangle(pen, 0, 0, width, info.pixels.y);
  cairo_clip(pen);
  cairo_set_source_surface(pen, picture.image.surface(), -frame * width, 0);
  // Sampling past the picture's edge repeats the edge pixels instead of blending with
  // transparency.
  cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(pen, alpha);
  cairo_restore(pen);
}

void Easel::draw(const SkeletonPlayer& player, Gallery& gallery, const Transform& place) {
  // Slots are painted in the order of the pose, so later ones cover earlier ones.
  for (const PosedSlot& slot : player.pose()) {
    if (slot.picture < 0) continue;
    const std::string& path = player.skeleton().pictures()[slot.picture];
    draw(gallery.picture(path, slot.color), place * slot.transform, 0, slot.alpha);
  }
}

void Easel::outline(const Rect& box, Color color) {
  set_color(color);
  // A line one wide is centred on its path, so the half puts it on whole pixels: a left of 10.3
  // becomes 10.5 and fills column 10 instead of blurring over two.
  cairo_rectangle(image_.pen(), std::floor(box.left) + 0.5, std::floor(box.top) + 0.5,
                  std::round(box.width()), std::round(box.height()));
  cairo_stroke(image_.pen());
}

void Easel::cross(Vec2 at) {
  // A box without height collapses into a line, so two of them make the cross.
  outline(Rect::around(at, {2 * cross_arm, 0}), colors::red);
  outline(Rect::around(at, {0, 2 * cross_arm}), colors::red);
}

void Easel::label(const std::string& text, Vec2 top_left) {
  set_color(colors::black);
  // Cairo places text by its baseline, so the pen goes down by the font size to keep the text
  // below top_left.
  cairo_move_to(image_.pen(), top_left.x + 3, top_left.y + label_size);
  cairo_show_text(image_.pen(), text.c_str());
  // Showing text leaves a current point behind, which is cleared so that the next path starts
  // afresh.
  cairo_new_path(image_.pen());
}

void Easel::set_color(Color color) {
  cairo_set_source_rgb(image_.pen(), color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0);
}

}  // namespace moss
