#pragma once

#include <array>
#include <optional>
#include <vector>

#include "stress/dice.hpp"
#include "stress/play/tablet.hpp"

namespace moss {

class MtObj;

/// Plays with up to five fingers and no plan. Its mood changes every few seconds, from patient to wild, since
/// the deep ends of the game are reached only by a player who stays, and the races between two events only by
/// one who does not.
class Toddler {
 public:
  Toddler(Tablet& tablet, Dice& dice) : tablet_(tablet), dice_(dice) {}

  /// Goes on for longer while it is absorbed. Leaves its fingers where they are at the end.
  void play(int steps);
  /// Plays with one busy finger, undisturbed, and does not try to leave.
  void potter(int steps);

 private:
  struct Mood {
    int fingers = 1;
    int hesitation = 1;     ///< A free finger goes down in one of so many steps.
    bool restless = true;   ///< Uses the back key and the buttons that do the same.
    bool eventful = true;   ///< The world outside interferes.
    bool absorbed = false;  ///< Touches no button, and plays on until a dialog interrupts it.
    int steps_left = 0;
  };

  /// A finger on the glass. It makes for a point of the room, and waits at the screen's edge while that is
  /// out of view.
  struct Gesture {
    Vec2 pixel;
    std::optional<Vec2> goal;
    double speed = 0;  ///< Room units a step.
    int steps_left = 0;
  };

  void change_mood();
  void use_finger(int finger);
  Gesture plan_gesture();
  Gesture plan_touch_of(const MtObj& object);
  bool advance(Gesture& gesture, int finger);
  std::vector<const MtObj*> things_in_reach();
  void use_keys();

  Tablet& tablet_;
  Dice& dice_;
  Mood mood_;
  std::array<std::optional<Gesture>, touch_count> gestures_;
};

}  // namespace moss
