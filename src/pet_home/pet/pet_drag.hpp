#pragma once

#include <array>

#include "pet_home/pet/green_character.hpp"

namespace moss {

/// The pet in the player's hand, and its fall when it is let go.
class PetDrag {
 public:
  explicit PetDrag(GreenCharacter& pet) : pet_(pet) {}

  /// Hangs the pet from the touch that has just pressed it.
  void pick_up();
  void let_go();

  /// One step while the status is `held`. True when the pet has landed and stands again.
  bool step();
  void on_animation_end();

 private:
  enum class DragStage { none, released, high_fall, low_fall, landed };

  bool is_finger_down() const;
  void follow_touch();
  void scroll_at_view_edge() const;
  void start_fall();
  void fall_from_high();
  void land();

  GreenCharacter& pet_;
  DragStage drag_and_drop_etap = DragStage::none;
  Vec2 grip_{0, 0};               ///< From the finger to the pet.
  std::array<double, 4> pre_x{};  ///< Its x one to four steps ago.
  double release_character_speed_x = 0;
};

}  // namespace moss
