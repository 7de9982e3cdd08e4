/*
 * Places the objects and roads of an outline into a level. `add_course` hands the placements to
 * one `Course` in their order, and `add` picks by name how to build them. The order matters: a
 * bridge or rainbow becomes the road for later placements marked as on the road, until the next
 * one replaces it. Objects go through `rest`, which lifts them off their surface and turns those
 * that lean. Here y grows downward, so going up means subtracting.
 */
#include "bake/level/course.hpp"

#include "bake/level/terrain.hpp"

namespace moss {
namespace {

struct ObjectKind {
  std::string_view name;  ///< Its "obj_index" without "obj_sp_".
  double lift;            ///< Of its origin above the surface on which it rests.
  bool leans = true;      ///< It turns with the slope.
  // Whether the outline may give it triggers. The other resting kinds refuse numbers.
  bool is_tappable = false;
  double depth = level_depth::object;
};

constexpr ObjectKind ticket{.name = "ticket", .lift = 60, .leans = false};
constexpr ObjectKind finish{.name = "finish", .lift = 280, .depth = level_depth::finish};
constexpr ObjectKind ufo{.name = "ufo", .lift = 400, .leans = false};

constexpr ObjectKind resting_kinds[]{
    {"speed", 45},
    {"snail", 54},
    {"lava", 10},
    {"plant", 40},
    {"lego", 60},
    {"luja", 10},
    {"hvorost", 40},
    {"conus", 40},
    {"box", 46},
    {.name = "ballons", .lift = 155, .leans = false, .is_tappable = true},
    {.name = "cannon", .lift = 100, .is_tappable = true},
    {.name = "luja_craski", .lift = 60, .is_tappable = true},
};

constexpr double ticket_spacing = 260;
/// Where the wheels pass in a jump at cruising speed: from below its top, and above the take-off.
constexpr Vec2 jump_arc[]{{-440, 175}, {-220, 250}, {0, 280}, {220, 245}, {440, 125}};

class Course {
 public:
  Course(LevelFile& level, const GroundLine& ground, const LevelArt& art)
      : level_(level), ground_(ground), art_(art) {}

  void add(const Placement& placement) {
    const std::string& name = placement.name;
    // May refer into `road_`, which a bridge or rainbow replaces. Those two branches leave
    // `surface` alone.
    const GroundLine& surface = placement.on_road ? road_at(placement.x) : ground_;
    if (name == "tickets") {
      // Three tickets from x 1000 stand at 1000, 1260 and 1520.
      for (int i = 0; i < number(placement, 0); ++i) rest(ticket, surface, placement.x + i * ticket_spacing);
    } else if (name == "arc") {
      add_arc(surface, placement.x);
    } else if (name == ufo.name) {
      rest(ufo, surface, placement.x).procent_to_spawn = number(placement, 0);
    } else if (name == "bridge") {
      add_bridge(placement.x, number(placement, 0), number(placement, 1));
    } else if (name == "rainbow") {
      add_rainbow(placement.x, number(placement, 0), number(placement, 1));
    } else {
      add_resting(placement, surface);
    }
  }

  // The lift is at right angles to the slope for a kind that leans, and straight up for the
  // others: a box on a slope of 10 degrees is moved 46 in the direction of 100 degrees. Use the
  // returned record before another object is added, as a growing list may move it.
  ObjectRecord& rest(const ObjectKind& kind, const GroundLine& surface, double x, double higher = 0) {
    ObjectRecord& object = level_.data.objects.emplace_back();
    object.obj_index = "obj_sp_" + std::string(kind.name);
    object.depth = kind.depth;
    const double angle = kind.leans ? surface.slope_at(x) : 0;
    if (angle != 0) object.angle = angle;
    place_record(object, level_.data, surface.at(x) + polar(kind.lift + higher, 90 + angle));
    return object;
  }

 private:
  static double number(const Placement& placement, std::size_t index) {
    if (index >= placement.numbers.size()) throw BakeError("\"{}\" needs more numbers", placement.name);
    return placement.numbers[index];
  }

  const GroundLine& road_at(double x) const {
    if (!road_ || !road_->spans(x)) throw BakeError("the last road does not reach here");
    return *road_;
  }

  void add_arc(const GroundLine& surface, double x) {
    // Heights count from the surface under the ticket itself, on top of its lift of 60. For x 1000
    // the first ticket is at 560 and 235 up, the middle one at 1000 and 340 up.
    for (const Vec2 point : jump_arc) rest(ticket, surface, x + point.x, point.y);
  }

  void add_bridge(double x, double length, double arch) {
    GroundLine& road = road_.emplace(ground_.at(x));
    // The rise makes the far end meet the ground: from y 500 to y 450 it is 50.
    road.add({.length = length, .rise = ground_.at(x).y - ground_.at(x + length).y, .hump = arch});
    add_road(level_, road, art_, "spr_road_planks", "spr_road_under");
  }

  void add_rainbow(double x, double length, double arch) {
    constexpr double within_a_jump = 150;
    GroundLine& road = road_.emplace(ground_.at(x) - Vec2{0, within_a_jump});
    // No rise is passed, so the ground under the far end plays no part.
    road.add({.length = length, .hump = arch});
    add_road(level_, road, art_, "spr_road_rainbow", "");
    for (const double end : {x, x + length}) add_rainbow_cloud(road.at(end));
  }

  void add_rainbow_cloud(Vec2 at) {
    SpriteRecord& cloud = level_.data.sprites.emplace_back(decor_record("race/decor/rainbow_cloud.png"));
    place_record(cloud, level_.data, at);
    cloud.depth = level_depth::road_end;
  }

  void add_resting(const Placement& placement, const GroundLine& surface) {
    const auto* kind = std::ranges::find(resting_kinds, placement.name, &ObjectKind::name);
    if (kind == std::end(resting_kinds)) throw BakeError("there is no such thing as \"{}\"", placement.name);
    if (!placement.numbers.empty() && !kind->is_tappable)
      throw BakeError("\"{}\" takes no trigger", kind->name);

    // The first trigger stands on the ground. Each further one is nested in it and only reached by a jump.
    ObjectRecord* parent = &rest(*kind, surface, placement.x);
    // For an object at x 3000 with the numbers 600 and 400, the first trigger has its foot at x
    // 2400 on the surface, and the second at x 2600, 120 higher. A third would also be 120 above
    // the surface, as the clearance is set and not summed.
    double clearance = 0;
    for (const double ahead : placement.numbers) {
      parent = &add_trigger(*parent, surface.at(placement.x - ahead) - Vec2{0, clearance});
      clearance = 120;
    }
  }

  static ObjectRecord& add_trigger(ObjectRecord& parent, Vec2 foot) {
    ObjectRecord& trigger = parent.objects.emplace_back();
    trigger.obj_index = obj_sp_trigger;
    trigger.xscale = 100;
    trigger.yscale = 900;
    // Relative to the parent, whose `world_pos` must be known by now. A foot at (2400, 500) and a
    // parent at (3000, 345) give (-600, -745).
    place_record(trigger, parent, foot - Vec2{0, trigger.yscale} - parent.world_pos);
    return trigger;
  }

  LevelFile& level_;
  const GroundLine& ground_;
  const LevelArt& art_;
  std::optional<GroundLine> road_;  ///< The one added last.
};

}  // namespace

void add_course(LevelFile& level, const Outline& outline, const LevelArt& art) {
  Course course(level, outline.ground, art);
  for (const Placement& placement : outline.placements) {
    try {
      course.add(placement);
    } catch (const BakeError& error) {
      throw BakeError("line {}: {}", placement.line, error.what());
    }
  }
  // Outside the `try`, as no line of the outline stands for the finish.
  course.rest(finish, outline.ground, outline.ground.end().x);
}

}  // namespace moss
