#pragma once

#include "pet_home/pet/green_character.hpp"

namespace moss {

/// Walks the pet along the floor after the view, so that it is never out of sight for long.
class PetWalk {
 public:
  explicit PetWalk(GreenCharacter& pet) : pet_(pet) {}

  /// Makes the pet stay where it is until the next target is chosen.
  void stop() { x_finish = pet_.x; }
  void choose_target_in(double delay_seconds) { timer_.set(seconds(delay_seconds)); }
  /// One step of standing or walking; sets the status to match.
  void step();

  /// Seconds between two choices of a target.
  static constexpr double alarm_0_timer = 1;

 private:
  void choose_target();
  void come_to_view_edge();

  GreenCharacter& pet_;
  double x_finish = 0;
  double y_finish = y_min;
  Alarm timer_{pet_, [this] { choose_target(); }};
};

}  // namespace moss
