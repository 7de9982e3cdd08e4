#pragma once

#include "core/buttons/btn.hpp"
#include "pet_home/actions/action_table.hpp"

namespace moss {

/// Leads from a play action to the race.
class BtnGotorace final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
  void on_end_step() override { mt_enable = visible; }
};

/// Offers a rewarded video that finishes the action and, beside it for a play action, the race.
void show_action_buttons(Game& game, const PetAction& action, Callback on_reward);
void remove_action_buttons(Game& game);

}  // namespace moss
