/*
 * Parses each thing of a scene from its text, finds the box around all of them, and draws them in
 * the given order through one camera. Parsing comes first for the whole list, because the size of
 * the easel depends on every box unless a view was given. A Thing keeps its place in scene units;
 * the camera turns these into pixels at drawing time. The one Gallery serves parsing, measuring
 * and drawing.
 */
#include <charconv>
#include <sstream>

#include "bake/bake_error.hpp"
#include "bake/svg/svg_drawing.hpp"
#include "preview/easel.hpp"
#include "preview/preview.hpp"

namespace moss {
namespace {

/// The pieces of a text between separators. An empty or missing one is not given.
class Fields {
 public:
  // "a::3" gives "a", "" and "3". An empty text gives no field at all, and neither does the end
  // after a last separator.
  Fields(const std::string& text, char separator) {
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, separator);) fields_.push_back(field);
  }

  std::string text(std::size_t index, const std::string& otherwise = "") const {
    return index < fields_.size() && !fields_[index].empty() ? fields_[index] : otherwise;
  }

  // An empty field leaves from_chars at its start, which is also the end, so `otherwise` stays.
  // "12x" stops at the x and is refused.
  double number(std::size_t index, double otherwise) const {
    const std::string field = text(index);
    const char* end = field.data() + field.size();
    double value = otherwise;
    if (std::from_chars(field.data(), end, value).ptr != end)
      throw BakeError("\"{}\" is not a number", field);
    return value;
  }

 private:
  std::vector<std::string> fields_;
};

struct Thing {
  std::string path;
  Transform place;
  std::optional<SkeletonPlayer> player;  ///< None for a picture.
  int frame = 0;                         ///< Of a picture.
};

Thing parse_thing(const std::string& text, Gallery& gallery, const PreviewOptions& options) {
  const Fields halves(text, '@');
  const Fields what(halves.text(0), ':');
  const Fields where(halves.text(1), ',');
  // The vertical scale falls back to the size of the horizontal one without its sign, so
  // "@10,20,-1" scales by (-1, 1): mirrored, but not upside down.
  const double scale = where.number(2, 1);
  Thing thing{what.text(0), Transform::place({where.number(0, 0), where.number(1, 0)},
                                             {scale, where.number(3, std::abs(scale))})};

  if (!thing.path.ends_with(".json")) {
    // Compared as a double before the cast, and in a negated form, so that NaN and huge numbers
    // are refused too. A fraction is cut off: 2.7 shows frame 2.
    const double frame = what.number(1, 0);
    if (!(frame >= 0 && frame < gallery.picture(thing.path).info.frames)) {
      throw BakeError("{} has no frame {}", thing.path, frame);
    }
    thing.frame = static_cast<int>(frame);
    return thing;
  }
  // In "char.json:idle:12" the fourth field is missing, so the skin comes from the options.
  SkeletonPlayer& player = thing.player.emplace(gallery.skeleton(thing.path, what.text(3, options.skin)));
  if (const std::string animation = what.text(1); !animation.empty()) {
    if (!player.skeleton().has_animation(animation)) {
      throw BakeError("{} has no animation \"{}\"", thing.path, animation);
    }
    player.play(animation);
  }
  player.set_frame(what.number(2, 0));
  return thing;
}

// In scene units. A skeleton without a box counts as an empty Rect at its own place.
Rect bounds_of(const Thing& thing, Gallery& gallery, bool everything) {
  return thing.place.apply(thing.player ? gallery.bounds(*thing.player, everything).value_or(Rect{})
                                        : gallery.bounds(thing.path));
}

}  // namespace

Image preview_scene(const std::vector<std::string>& things, const PreviewOptions& options) {
  Gallery gallery(options.baked_data);
  std::vector<Thing> scene;
  std::optional<Rect> reach;
  for (const std::string& text : things) {
    // Measured with all slots, so that the view also holds those that keep out of the bounding box
    // drawn below.
    const Rect box = bounds_of(scene.emplace_back(parse_thing(text, gallery, options)), gallery, true);
    // The first box is joined with itself, so the scene's origin is not drawn into the view unless
    // something reaches it.
    reach = reach.value_or(box).joined(box);
  }

  const Rect view = options.view.value_or(reach.value_or(Rect{}));
  // Brings the view's top left corner to pixel (0, 0). With a view from (100, 50) and a scale of
  // 2, the unit (110, 60) lands on pixel (20, 20).
  const Transform camera = Transform::place(-view.top_left() * options.scale, Vec2(options.scale));
  Easel easel(pixels_covering(view, options.scale), options.paper);
  for (const Thing& thing : scene) {
    if (thing.player) {
      easel.draw(*thing.player, gallery, camera * thing.place);
    } else {
      easel.draw(gallery.picture(thing.path), camera * thing.place, thing.frame);
    }
    if (options.boxes) {
      easel.outline(camera.apply(bounds_of(thing, gallery, false)), colors::red);
      easel.cross(camera.apply(thing.place.origin));
    }
  }
  return easel.pixels();
}

}  // namespace moss
