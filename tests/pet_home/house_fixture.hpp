#pragma once

#include "pet_home/house/drop_targets.hpp"
#include "pet_home/house/house_camera.hpp"
#include "pet_home/pet/new_green_character.hpp"
#include "support/game_test.hpp"

namespace moss {

inline void PrintTo(const Needs& needs, std::ostream* out) {
  for (const NeedKind need : all_needs) *out << need_key(need) << " " << needs[need] << "; ";
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "[" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "]";
}

/// Plays in the house.
class HouseTest : public GameTest {
 public:
  static constexpr int whole_tutorial = 5;
  static constexpr double full = 10000;

  /// Starts in the house, without ads, with so many tutorial steps done.
  void enter_house(const Needs& needs = {}, int steps_done = whole_tutorial,
                   CharStatus status = CharStatus::idle) {
    constexpr std::array checkpoints{"1_food", "2_toilet", "3_skate", "4_wash", "5_sleep"};
    for (int i = 0; i < steps_done; ++i) set_stored(std::string("tutor_checkpoint_") + checkpoints[i], 1);
    launch_bare();
    save_char_state(game(), {host().clock().now(), status, needs});
    go_to(rm_house);
  }

  /// Closes the game for so long, and comes back to the house.
  void come_back_after(double absence) {
    pass_time(absence);
    launch_bare();
    go_to(rm_house);
  }

  NewGreenCharacter& pet() { return the<NewGreenCharacter>(); }
  MtCameraControllerMainRoom& camera() { return the<MtCameraControllerMainRoom>(); }
  DecorForDnd& target(Furniture furniture) { return *find_drop_target(world(), furniture); }
  std::string animation() { return pet().puppet.animation(); }

  void wait_for_status(CharStatus status, Caller caller = Caller::here()) {
    step_until([&] { return pet().status == status; }, patience, caller);
  }
  void wait_for_animation(std::string_view name, Caller caller = Caller::here()) {
    step_until([&] { return animation() == name; }, patience, caller);
  }
  void wait_for_action_end(Caller caller = Caller::here()) {
    step_until([&] { return !pet().actions.running(); }, patience, caller);
  }

  /// Puts the view's left edge there, and waits until the pet has come to stand in it.
  void look_at(double left_edge) {
    camera().set_x(left_edge);
    step(seconds(2));
    wait_for_status(CharStatus::idle);
  }

  void pick_up() { touch_down(pet().bbox().centre()); }

  /// Picks the pet up and holds it at the view's edge until the place is near, then over the place.
  void carry_to(Vec2 place, Caller caller = Caller::here()) {
    const ViewFields& view = game().view;
    step_until([&] { return view.rect().contains(pet().bbox().centre()); }, patience, caller);
    const Vec2 grip = pet().bbox().centre() - pet().position();
    pick_up();
    // Ends on a step that has seen the finger's last move, so that a release comes at the next.
    step_until(
        [&] {
          if (point_distance(pet().position(), place) < 2 && !camera().has_moved()) return true;
          const Vec2 finger{std::clamp(place.x, view.view_x + 50, view.view_x_2 - 50), place.y};
          session().touch_move(0, finger + grip);
          return false;
        },
        patience, caller);
  }

  void drop_on(Furniture furniture, Caller caller = Caller::here()) {
    carry_to({target(furniture).x, 450}, caller);
    touch_up();
  }
};

}  // namespace moss
