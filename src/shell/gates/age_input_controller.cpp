/*
 * Turns the ad SDK's consent messages into a request for the age gate and a consent report that is
 * sent once. The gate's state moves from not_requested to requested in on_message, and on to shown
 * in enter_requested_age_gate, which the main menu's builder calls before it sets out the menu.
 * After the gate, enter_game leads on.
 */
#include "shell/gates/age_input_controller.hpp"

#include "core/analytics/send_event.hpp"
#include "core/rooms/room_change.hpp"
#include "core/util/utilities.hpp"
#include "services/ads/ad_event.hpp"

namespace moss {

namespace {

constexpr std::string_view consent_file = "consent_info";

/// A number in the text of an INI file; 0 when it is absent.
double ini_number(std::string_view text, std::string_view heading, std::string_view key) {
  bool in_section = false;
  for (const std::string& line : str_split(text, '\n')) {
    if (line.starts_with('[')) in_section = line.starts_with(heading);
    // Keys are compared exactly: "init=1" matches "init", but "init = 1" does not. A line with a
    // second "=" gives three parts and is passed over.
    const std::vector<std::string> entry = str_split(line, '=');
    if (in_section && entry.size() == 2 && entry[0] == key) return safe_real(entry[1]);
  }
  return 0;
}

}  // namespace

void AgeInputController::on_create() {
  persistent = true;
  globals().show_age_window = AgeGate::not_requested;
}

void AgeInputController::on_message(const Message& message) {
  const std::optional<AdEvent> event = AdEvent::from(message);
  if (!event || event->type != "cmp") return;
  AgeGate& gate = globals().show_age_window;
  // Only the first request counts, so a repeated message cannot bring back a gate that was already
  // shown.
  if (event->action == "age_gate" && gate == AgeGate::not_requested) gate = AgeGate::requested;
  if (event->action == "consent_get") report_consent_once();
}

void AgeInputController::report_consent_once() {
  const Platform& platform = game().platform;
  // A missing file reads as empty text and so as 0, which means not yet reported.
  if (ini_number(platform.storage.read(consent_file).value_or(""), "[consent]", "init") != 0) return;
  send_event(game(), "ads_counter", "consent", platform.ads.consent());
  platform.storage.write(consent_file, "[consent]\ninit=1\n");
}

bool enter_requested_age_gate(Game& game) {
  if (game.globals.show_age_window != AgeGate::requested) return false;
  // Set before the room change, so that the next build of the menu finds no request and goes
  // ahead.
  game.globals.show_age_window = AgeGate::shown;
  // Or the banner, which takes the menu for the next room, would stay up over the gate.
  game.globals.room_next_ = rm_age_input;
  game.world.go_to(rm_age_input);
  return true;
}

void enter_game(Game& game) {
  fade_to_room(game, is_hatched(game) ? rm_menu : rm_hatching);
}

}  // namespace moss
