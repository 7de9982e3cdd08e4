#pragma once

#include <functional>
#include <string_view>

#include "pet_home/house/furniture.hpp"
#include "stress/play/tablet.hpp"

namespace moss {

class Dlg;
class GreenCharacter;

/// A sensible player, who proves that the game can go on. It uses one finger and no back key, which not
/// every device has, and never restarts the game. What it cannot do in a few minutes of play is a Fault.
class GrownUp {
 public:
  explicit GrownUp(Tablet& tablet) : tablet_(tablet) {}

  /// From wherever the game is, to a house with touch on, sound running and no room left parked.
  void go_to_house();
  /// Does every lesson that is still open, and ends in the house.
  void finish_tutorial();
  /// Waits for the room that follows the logo.
  void wait_out_start();

 private:
  /// Makes moves until the goal is reached.
  void persist(std::string_view goal, int most_steps, const std::function<bool()>& reached,
               const std::function<void()>& move);

  bool is_busy();
  bool is_at_home();
  void check_home();
  void move_toward_house();
  void leave_dialog(const Dlg& dialog);
  void toggle_layout_mode();
  void pass_age_gate();
  void take_way_back();

  void move_in_tutorial();
  void carry_pet(GreenCharacter& pet, Furniture furniture);
  void swipe_toward(double x);

  /// The newest instance of the type; null when there is none.
  const Instance* find(std::string_view type_name);
  void tap(const Instance* instance);

  Tablet& tablet_;
};

}  // namespace moss
