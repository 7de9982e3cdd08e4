#pragma once

#include <span>
#include <vector>

#include "core/game_object.hpp"
#include "shell/gates/gate_question.hpp"

namespace moss {

class Dlg;

/// Asks a grown-up for a sum before something that leads out of the game. Set Globals::anal_captha_source
/// first. Neither callback runs when the gate is closed without an answer.
void captcha(Game& game, Callback on_right, Callback on_wrong = {});

/// A script and the values to run it with. One without a script does nothing.
struct ScriptCall {
  std::function<void(Game&, std::span<const Value>)> script;
  std::vector<Value> arguments;
};

/// As captcha, for an action that belongs to no instance.
void captcha_script(Game& game, ScriptCall on_right, ScriptCall on_wrong = {});

void build_captcha_dialog(Dlg& dialog);

/// The unseen element of the gate's dialog that knows the question and what follows its answer.
class ParentalGate final : public GameObject {
 public:
  GateQuestion question;
  Callback on_right;
  Callback on_wrong;

  void captha_true() { answer("solve_right", on_right); }
  void captha_false() { answer("fail", on_wrong); }

 private:
  void on_create() override { question = draw_gate_question(random()); }
  void answer(std::string_view outcome, const Callback& consequence);
};

}  // namespace moss
