#pragma once

#include "core/dialogs/dlg.hpp"
#include "core/dialogs/dlg_btn.hpp"
#include "shell/gates/parental_gate.hpp"
#include "support/game_test.hpp"

namespace moss {

/// Plays the menus and their dialogs.
class ShellTest : public GameTest {
 public:
  using Texts = std::vector<std::string>;

  /// Taps the button, and waits until it would take another tap.
  void push(Instance& button, Caller caller = Caller::here()) {
    tap_button(button, caller);
    step(10);
  }

  DlgBtn& dialog_button(std::string_view key, Caller caller = Caller::here()) {
    return the<DlgBtn>([&](const DlgBtn& button) { return button.ind == key; }, caller);
  }

  /// The frontmost dialog's name; empty when none is open.
  std::string front_dialog() {
    const Dlg* dialog = world().frontmost<Dlg>();
    return dialog ? dialog->name : "";
  }

  enum class Answer { right, wrong };

  void answer_gate(Answer answer, Caller caller = Caller::here()) {
    const GateQuestion& question = the<ParentalGate>(caller).question;
    int place = 0;
    while ((question.answers.at(place) == question.a + question.b) != (answer == Answer::right)) ++place;
    push(dialog_button("capth_" + std::to_string(place), caller), caller);
  }

  Texts take_opened_urls() { return host().device().opened_urls.take(); }
};

}  // namespace moss
