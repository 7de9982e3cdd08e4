#pragma once

#include "pet_home/decor/interac_parent.hpp"
#include "pet_home/house_fixture.hpp"

namespace moss {

/// Plays with the house's decor.
class DecorTest : public HouseTest {
 public:
  /// Enters the house anew, as after a restart.
  void come_back(bool xmas = false) {
    launch_bare();
    game().globals.xmas = xmas;
    go_to(rm_house);
  }

  InteracParent& decor(std::string_view name, Caller caller = Caller::here()) {
    return the<InteracParent>([&](InteracParent& one) { return one.mt_enable && one.kind.name == name; },
                              caller);
  }
  std::string shown(std::string_view name) { return decor(name).puppet.animation(); }

  /// The points of the decor, ten units apart, at which no `Rival` is in front of it.
  template <class Rival>
  std::vector<Vec2> free_points(const InteracParent& one) {
    const Rect box = one.bbox();
    std::vector<Rect> covers;
    for (const Rival& rival : world().all<Rival>()) {
      if (&rival != &one && rival.mt_enable && rival.depth <= one.depth) covers.push_back(rival.bbox());
    }
    std::vector<Vec2> points;
    for (int row = 5; row < box.size().y; row += 10) {
      for (int column = 5; column < box.size().x; column += 10) {
        const Vec2 point = box.top_left() + Vec2{column, row};
        if (std::ranges::none_of(covers, [&](const Rect& cover) { return cover.contains(point); }))
          points.push_back(point);
      }
    }
    return points;
  }

  /// Scrolls to the decor, and gives a point of it that nothing covers, waiting for the pet to move on.
  Vec2 reach(std::string_view name) {
    const InteracParent& one = decor(name);
    camera().set_x(camera().within_limits(one.x - 400));
    std::vector<Vec2> points;
    step_until([&] { return !(points = free_points<MtObj>(one)).empty(); });
    return points[points.size() / 2];
  }

  /// Gives the decor sounds that the tap starts.
  std::vector<std::string> tap_decor(std::string_view name) {
    touch_down(reach(name));
    take_sounds();
    touch_up();
    return take_decor_sounds();
  }

  /// Gives the number of steps until it accepts a tap.
  int wait_for(std::string_view name) {
    return step_until([&] { return decor(name).can_tap; });
  }

  /// Without their folder, prefix and extension.
  std::vector<std::string> take_decor_sounds() {
    constexpr std::string_view prefix = "sfx/int_objs/snd_";
    std::vector<std::string> names;
    for (const std::string& path : take_sounds()) {
      if (path.starts_with(prefix))
        names.push_back(path.substr(prefix.size(), path.find('.') - prefix.size()));
    }
    return names;
  }
};

}  // namespace moss
