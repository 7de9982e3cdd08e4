#pragma once

#include "core/game_object.hpp"

namespace moss {

/// Steps from entering the main menu to the update check.
inline constexpr int update_check_delay = 10;

/// Asks the store for the prompt that is due, if any. At `priority` 0 that is the flexible one, at most twice
/// and two days apart; at -4 none; at any other the immediate one, until the player has closed it.
void check_for_update(Game& game);

/// Notes in `updMap` what the store answers. Other messages change nothing.
void apply_update_reply(Game& game, const Message& message);

/// A scheduler of its own for the flexible prompt alone. It must not run beside AppServices: each closed
/// prompt would be counted twice.
class Upd final : public GameObject {
 private:
  void on_create() override;
  void on_room_start() override;
  void on_message(const Message& message) override;

  void check();

  Alarm check_{*this, [this] { check(); }};
};

}  // namespace moss
