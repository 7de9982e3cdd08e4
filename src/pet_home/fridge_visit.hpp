#pragma once

#include <string>

namespace moss {

/// What the house, the kitchen and the fridge tell each other for the length of a run: see Game::fields.
struct FridgeVisit {
  /// The house was left for the fridge, so its next entry puts the pet and the view there.
  bool in_fridge = false;
  /// "fridge_tap" or "fridge_move_woolin" from the house; "fridge_plus" or "fridge_button" from the kitchen.
  std::string ev_fridge_open_from;
  /// The pet wants something other than food, so the fridge does not lead on to the table.
  bool locked_kitchen_btn = false;
};

}  // namespace moss
