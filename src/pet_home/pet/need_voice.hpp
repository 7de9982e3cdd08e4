#pragma once

#include <optional>

#include "pet_home/pet/green_character.hpp"

namespace moss {

/// Makes a standing pet say what it wants, with a pause after each line.
class NeedVoice {
 public:
  explicit NeedVoice(GreenCharacter& pet) : pet_(pet) {}

  void step();

 private:
  void speak();

  GreenCharacter& pet_;
  std::optional<Voice> idle_sound;    ///< The last line.
  bool three_second_started = false;  ///< The pause is over, and the next begins when the line has ended.
  Alarm pause_{pet_, [this] { speak(); }};
};

}  // namespace moss
