/*
 * Puts a sum in front of an action meant for grown-ups. captcha opens the dialog, whose builder
 * creates a ParentalGate with its question and ties the answer buttons to it, and then hands that
 * gate the two callbacks. An answer reports its outcome, runs its callback and destroys the
 * dialog. The reports take their topic from anal_captha_source.
 */
#include "shell/gates/parental_gate.hpp"

#include "core/analytics/send_event.hpp"
#include "core/text/text_sprite.hpp"
#include "shell/dialogs/elements.hpp"

namespace moss {

namespace {

void report_gate(Game& game, std::string_view what) {
  send_topic_event(game, "captcha_" + game.globals.anal_captha_source, what);
}

// An answer clears anal_captha_close beforehand, so "exit" is reported only for a gate left
// without one. The source is reset after the report that reads it, and both globals are then ready
// for the next gate.
void on_gate_closed(Game& game) {
  if (game.globals.anal_captha_close) report_gate(game, "exit");
  game.globals.anal_captha_source = "null";
  game.globals.anal_captha_close = true;
}

Callback as_callback(Game& game, ScriptCall call) {
  if (!call.script) return {};
  // The lambda owns the script and its arguments, because the answer comes long after the caller
  // has returned.
  return [&game, call = std::move(call)] { call.script(game, call.arguments); };
}

}  // namespace

void captcha(Game& game, Callback on_right, Callback on_wrong) {
  const Dlg* dialog = ins_dlg(game, "captha");
  // The dialog's content must already be built here, as the gate is looked up among the elements
  // this dialog owns.
  auto* gate = game.world.find<ParentalGate>([&](const Instance& element) { return dialog->owns(element); });
  gate->on_right = std::move(on_right);
  gate->on_wrong = std::move(on_wrong);
}

void captcha_script(Game& game, ScriptCall on_right, ScriptCall on_wrong) {
  captcha(game, as_callback(game, std::move(on_right)), as_callback(game, std::move(on_wrong)));
}

void build_captcha_dialog(Dlg& dialog) {
  Game& game = dialog.game();
  report_gate(game, "enter");
  dialog.set_sprite(loadSprite(game, "ui/base.png", "spr_captha_base"));
  lower_close_cross(dialog);
  dialog.on_close = action(dialog, on_gate_closed);

  auto& gate = ins_at<ParentalGate>(dialog, dialog.position(), 0);
  // The gate drew its question on creation. The text and the buttons both read this one copy, so
  // they agree.
  const GateQuestion& question = gate.question;
  ins_text(dialog, "capth_task_text", -1, _text_to_sprite(game, task_text(question), 72, centred_bold, 600),
           notice_color);
  for (std::size_t i = 0; i < question.answers.size(); ++i) {
    const int answer = question.answers[i];
    const bool is_right = answer == question.right_answer();
    ins_btn(dialog, "capth_" + std::to_string(i),
            {.face = loadSprite(game, "ui/btns/btn_capcha.png", "spr_btn_captha"),
             .label = _text_to_sprite(game, std::to_string(answer), 60, centred_bold),
             .color = colors::white,
             .action = {gate, is_right ? &ParentalGate::captha_true : &ParentalGate::captha_false}});
  }
}

void ParentalGate::answer(std::string_view outcome, const Callback& consequence) {
  const Handle<Dlg> dialog = dialog_owning(*this);
  globals().anal_captha_close = false;
  report_gate(game(), outcome);
  // The callback is a member of this gate, which belongs to the dialog, so it has to run before
  // the dialog is destroyed.
  consequence();
  // Not a request to close: the consequence may have opened a dialog in front.
  dialog.destroy();
}

}  // namespace moss
