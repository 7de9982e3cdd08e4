#pragma once

#include "pet_home/actions/action_table.hpp"
#include "pet_home/pet/green_character.hpp"

namespace moss {

struct CharTutorialStep;

/// Leads the player through the tutorial in the house. It gives the pet one want at a time, points at the
/// furniture for it, shows the drag to a player who hesitates, and lets only that action start.
class PetTutorial {
 public:
  explicit PetTutorial(GreenCharacter& pet) : pet_(pet) {}

  /// Sets the open step up in the pet's first step.
  void start() { set_up_.set(1); }

  void stop_hints();
  void repeat_hint_later();

  bool allows(const PetAction& action) const;
  /// Whether the action's own step is still to be done.
  bool teaches(const PetAction& action) const;

  // In the order of an action.
  void on_action_start(const PetAction& action) const;
  void on_action_set_up(const PetAction& action) const;
  /// One step of a running action. Time does not move the needs during the tutorial, so this does.
  void hurry(const PetAction& action) const;
  void on_need_served(const PetAction& action) const;
  /// Marks the action's step as done; the next one follows after its delay.
  void pass(const PetAction& action);

 private:
  void set_up();
  void hint_after(double delay_seconds);
  void hint();
  double tuning(const CharTutorialStep& step, std::string_view suffix) const;
  void send_step_event(const PetAction& action, std::string_view suffix) const;

  GreenCharacter& pet_;
  Alarm set_up_{pet_, [this] { set_up(); }};
  Alarm hint_{pet_, [this] { hint(); }};
};

}  // namespace moss
