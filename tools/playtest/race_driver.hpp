#pragma once

#include "playtest/session.hpp"

namespace moss {

/// Plays the race as an attentive child would, with nothing but taps: it jumps over whatever would cost a
/// life or slow the car, and after tickets that hang in the air.
class RaceDriver {
 public:
  explicit RaceDriver(Session& session) : session_(session) {}

  /// Looks, perhaps taps, and runs one step.
  void step();
  /// Until the race has been finished or lost.
  bool is_racing() const;

 private:
  bool wants_to_jump() const;

  Session& session_;
  bool is_touching_ = false;
};

}  // namespace moss
