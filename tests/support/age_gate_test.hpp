#pragma once

#include "shell/gates/age_input_list.hpp"
#include "shell/gates/age_input_window.hpp"
#include "support/shell_test.hpp"

namespace moss {

/// Plays a game to which no grown-up has given an age yet.
class AgeGateTest : public ShellTest {
 public:
  static constexpr Vec2 centre{512, 287};
  static constexpr Vec2 row_above = centre - Vec2{0, year_row_space};
  static constexpr Vec2 row_below = centre + Vec2{0, year_row_space};

  AgeGateTest() { age_given = false; }

  void launch_to_gate(Caller caller = Caller::here()) {
    launch();
    wait_for_room(rm_age_input, caller);
  }

  /// Also waits until the list's buttons are awake.
  void open_list() {
    tap(centre);
    step(5);
  }

  AgeInputList& list(Caller caller = Caller::here()) { return the<AgeInputList>(caller); }

  AgeInputBtn& list_button(AgeInputBtn::Type type, Caller caller = Caller::here()) {
    return the<AgeInputBtn>([&](const AgeInputBtn& button) { return button.type == type; }, caller);
  }
  AgeInputBtn& ok(Caller caller = Caller::here()) { return list_button(AgeInputBtn::Type::ok, caller); }

  void let_list_rest(Caller caller = Caller::here()) {
    step_until([&] { return list(caller).is_at_rest(); }, patience, caller);
  }

  /// Opens the list and accepts the row at the point.
  void choose(Vec2 row, Caller caller = Caller::here()) {
    open_list();
    tap(row);
    let_list_rest(caller);
    tap(ok(caller));
  }

  std::optional<int> chosen_age(Caller caller = Caller::here()) { return the<AgeInputWindow>(caller).age; }
};

}  // namespace moss
