#pragma once

#include "pet_home/pet/green_character.hpp"

namespace moss {

/// What the pet does while it stands about: it shows its want, and fidgets now and then.
class PetIdle {
 public:
  explicit PetIdle(GreenCharacter& pet) : pet_(pet) {}

  /// For a pet without a want: shows at once the need that has just reached its maximum, if one has.
  void notice_want();
  /// Counts the time spent standing, and fidgets when it is long enough.
  void step();
  void reset() { time_idle = 0; }
  /// Plays a random idle animation that suits the want.
  void fidget();
  void on_animation_end();

 private:
  GreenCharacter& pet_;
  double time_idle = 0;  ///< Seconds since it came to stand or last fidgeted.
};

}  // namespace moss
