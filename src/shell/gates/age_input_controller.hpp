#pragma once

#include "core/game_object.hpp"

namespace moss {

/// Listens for the whole run to the ad SDK's consent platform, which asks for the age gate and announces the
/// consent.
class AgeInputController final : public GameObject {
  void on_create() override;
  void on_message(const Message& message) override;

  void report_consent_once();
};

/// Goes straight to the age gate if it has been asked for and not yet shown, and says whether it does.
bool enter_requested_age_gate(Game& game);
/// Goes to what lies behind the age gate: the egg until it has hatched, and then the main menu.
void enter_game(Game& game);

}  // namespace moss
