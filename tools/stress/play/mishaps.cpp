/*
 * Turns rolls of the dice into things that happen to the tablet from outside. A message is first
 * built in a plausible form, and one in eight is then spoilt by losing a field or getting an odd
 * value. Before a restart new circumstances are drawn into the tablet's options, because these are
 * read at the launch.
 */
#include "stress/play/mishaps.hpp"

#include <fmt/format.h>

namespace moss {
namespace {

/// Mostly small, since software drawing is paid for by the pixel.
Size any_window(Dice& dice) {
  // The size that stands twice among the eight comes up twice as often.
  return dice.choose<Size>(
      {{640, 360}, {640, 360}, {512, 384}, {800, 360}, {360, 640}, {400, 400}, {1000, 200}, {1280, 720}});
}

Message any_ad_event(Dice& dice) {
  return {{{"id", std::string(AdSdk::message_id)},
           {"type", dice.choose({"banner", "inter", "inter", "reward", "reward", "cmp"})},
           {"action", dice.choose({"load", "show", "close", "click", "congrat", "age_gate", "consent_get"})},
           {"sta", dice.choose({0.0, 1.0})}}};
}

Message any_web_reply(Dice& dice) {
  // The number is a guess, so the reply may fit a request that is waiting or none at all.
  const int request = dice.integer(1, 3);
  if (dice.one_in(3)) return failed_reply(request);
  // Days 0 and 32 and the month "Nope" make dates that do not exist, and the weekday is Mon
  // whether it fits or not.
  const int day = dice.integer(0, 32);
  const char* month = dice.choose({"Jan", "Jun", "Dec", "Nope"});
  return completed_reply(request, {{"Date", fmt::format("Mon, {} {} 2026 10:00:00 GMT", day, month)}});
}

Message any_sound_message(Dice& dice) {
  switch (dice.integer(0, 9)) {
    case 0: return any_web_reply(dice);
    case 1: return {{{"id", "remote_config"}, {"fetch", dice.choose({0.0, 1.0})}}};
    case 2:
      return {{{"id", "Update"}, {"event", dice.choose({"Last_ver", "Flexible_close", "Immediate_close"})}}};
    case 3: return {{{"id", dice.choose({"assets_copy", "afterResume", "stranger"})}}};
    // Rolls 4 to 9 end here, so six in ten of these messages are about ads.
    default: return any_ad_event(dice);
  }
}

Message any_message(Dice& dice) {
  Message message = any_sound_message(dice);
  if (!dice.one_in(8)) return message;
  const auto field = std::next(message.fields.begin(), dice.integer(0, std::ssize(message.fields) - 1));
  if (dice.one_in(2)) {
    message.fields.erase(field);
  } else {
    field->second = dice.one_in(2) ? Value(dice.absurd_number()) : Value("?");
  }
  return message;
}

double any_clock_jump(Dice& dice) {
  constexpr double hour = 60 * 60;
  // The reach is drawn before the jump, so that jumps within a minute stay common. Drawn from 400
  // days alone, they would hardly ever occur. The clock can go back as well as forward.
  const double longest = dice.choose({60.0, hour, 24 * hour, 400 * 24 * hour});
  return dice.real(-longest, longest);
}

}  // namespace

void cause_mishap(Tablet& tablet, Dice& dice) {
  // 0 to 69 posts messages, 70 to 87 moves the clock, 88 to 91 sets the network, 92 to 97 resizes
  // and 98 or 99 restarts: 70, 18, 4, 6 and 2 percent.
  const int percent = dice.integer(0, 99);
  if (percent < 70) {
    for (int left = dice.integer(1, 3); left > 0; --left) tablet.post(any_message(dice));
  } else if (percent < 88) {
    tablet.shift_clock(any_clock_jump(dice));
  } else if (percent < 92) {
    // Does not depend on the present state, so a lost network also comes back, two times in three.
    tablet.set_online(!dice.one_in(3));
  } else if (percent < 98) {
    tablet.resize(any_window(dice));
  } else {
    choose_circumstances(tablet.options, dice);
    tablet.launch();
  }
}

// Leaves the system, the storage and the seed alone, so a restart stays on the same platform with
// the same saved data.
void choose_circumstances(SessionOptions& options, Dice& dice) {
  options.size = any_window(dice);
  options.language = dice.choose({"en", "ru", "de", "es", "fr", "pt", "tr", "ja", ""});
  options.offline = dice.one_in(6);
  Settings::StandIns& services = options.settings.stand_ins;
  services.ads =
      dice.choose({AdSupply::fill, AdSupply::fill, AdSupply::fill, AdSupply::no_fill, AdSupply::silent});
  services.remote_config =
      dice.choose({RemoteConfigAnswer::fetched, RemoteConfigAnswer::failed, RemoteConfigAnswer::silent});
  services.update = dice.choose({UpdateAnswer::latest, UpdateAnswer::closed, UpdateAnswer::silent});
}

}  // namespace moss
