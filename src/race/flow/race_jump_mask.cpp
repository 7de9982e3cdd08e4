/*
 * Turns a tap into one action: nothing during the countdown, else a press on a track object, else
 * a jump.
 */
#include "race/flow/race_jump_mask.hpp"

#include "core/touch/mt_pool.hpp"
#include "race/flow/race_start_timer.hpp"
#include "race/race_views.hpp"
#include "race/track/tappables.hpp"

namespace moss {

template <class... Kinds>
bool RaceJumpMask::race_click_objects() const {
  const auto takes_tap = [this](Tappable& object) {
    return mask_pressed(object, object.click_box.moved(object.position()));
  };
  // The fold stops at the first kind with a taker, so one tap cannot set off objects of two kinds.
  return (world().find<Kinds>(takes_tap) || ...);
}

void RaceJumpMask::on_press() {
  if (world().exists<RaceStartTimer>() || race_click_objects<SpBallons, SpCannon, SpLujaCraski>()) return;
  world().for_all<CarCharacter>(&CarCharacter::jump);
}

bool RaceJumpMask::mask_pressed(Tappable& object, const Rect& box) const {
  const Vec2 first = world_to_ui(world(), box.top_left());
  const Vec2 last = world_to_ui(world(), {box.right, box.bottom});
  // The touch is in UI coordinates, hence the converted corners. The object is pressed only after
  // the box test succeeds.
  return Rect{first.x, first.y, last.x, last.y}.contains(touch_point(game())) && object.press();
}

}  // namespace moss
