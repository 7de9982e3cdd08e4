#pragma once

#include <optional>

#include "core/game_object.hpp"

namespace moss {

/// The egg. It twitches, cracks further with each strike, and hatches at the end of the last crack.
class Egg final : public GameObject {
 public:
  /// Gives the strike's number, from 1; none while the egg is busy with its first twitch or with a crack.
  std::optional<int> strike();

 private:
  enum class Phase { first_twitch, waiting, cracking };

  void on_create() override;
  void on_animation_end() override;

  void wait_for_strike(std::string_view animation);
  void play_sound(std::string_view name) const;

  Phase phase_ = Phase::first_twitch;
  int strikes_ = 0;
};

/// Records that the pet is born, and slides over to the house.
void finish_hatching(Game& game);

}  // namespace moss
