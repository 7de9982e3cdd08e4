/*
 * Runs the game for the tests, one session at a time. A launch goes through prepare_run, which
 * ends the previous run, builds a session from the options and stores the values that were
 * waiting; then the session starts and moves on only when stepped. Touches, keys and messages are
 * followed by steps, and waits are counted in steps, ending the test through give_up when they run
 * out. The storage folder and the date outlive a session, so a later launch continues from them.
 */
#include "support/game_test.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/analytics/send_event.hpp"
#include "core/buttons/btn.hpp"
#include "core/data/tuning.hpp"
#include "core/rooms/room_change.hpp"
#include "core/startup.hpp"
#include "core/touch/mt_pool.hpp"
#include "platform/files/paths.hpp"
#include "services/app/daily_gift.hpp"

namespace moss {
namespace {

/// What is left of a press animation that began with the press of a tap.
constexpr int dip_steps_after_tap = 7;

/// The name, then each key of the nested parameters, then their innermost text.
std::string event_in_short(const RecordedEvent& event) {
  std::string text = event.name;
  // Missing parameters become an empty JSON string, so the loop is skipped and the name stands
  // alone. Otherwise the walk follows the first key of each level: an event "other" with {"a":
  // {"b": "1"}} gives "other a b 1".
  const auto parameters = nlohmann::json::parse(event.parameters.value_or("\"\""));
  const nlohmann::json* level = &parameters;
  for (; level->is_object(); level = &level->front()) text += " " + level->begin().key();
  const auto innermost = level->get<std::string>();
  return innermost.empty() ? text : text + " " + innermost;
}

}  // namespace

GameTest::GameTest() {
  options.storage = storage_folder_.path();
  options.data = packaged_data_directory();
  options.settings = load_settings(options.data / packaged_settings);
}

void GameTest::launch() {
  prepare_run();
  session_->start();
}

void GameTest::launch_in(RoomId target, Caller caller) {
  if (target != rm_hatching) set_stored("viluplenie", 1);
  launch();
  // The start-up may end in different rooms, so this waits for whichever follows the logo and
  // changes room only if it is not the target.
  step_until([&] { return room() != rm_start && !session().is_in_transition(); }, patience, caller);
  if (room() != target) go_to(target, caller);
}

void GameTest::launch_bare() {
  prepare_run();
  // The room must be defined before the session starts in it. Its code sets up the view at each
  // entry, but the existing MtPool stops the rest from being done twice when a test comes back.
  world().define_room({rm_bare, {ref_width, ref_height}, [this] {
                         setup_view(game());
                         if (world().exists<MtPool>()) return;
                         startupset(game());
                         instance_create<MtPool>(game(), {0, 0});
                         instance_create<Sv>(game(), {0, 0});
                       }});
  session_->start(rm_bare);
}

void GameTest::quit() {
  // The clock belongs to the session, so its time is saved before the session goes; this is how
  // pass_time carries over to the next launch.
  if (session_) options.date = host().clock().local_now();
  session_.reset();
}

void GameTest::restart() {
  quit();
  launch();
}

int GameTest::step_until(const std::function<bool()>& reached, int max_steps, Caller caller) {
  int steps = 0;
  // The condition is tested before each step and once more after the last. It can thus succeed
  // with 0 steps, and with a limit of 3 it is tested after 0, 1, 2 and 3.
  for (; !reached(); ++steps) {
    if (steps >= max_steps) give_up(fmt::format("Waited {} steps in vain", steps), caller);
    step();
  }
  return steps;
}

void GameTest::wait_for_room(RoomId target, Caller caller) {
  step_until([&] { return room() == target && !session().is_in_transition(); }, patience, caller);
}

void GameTest::go_to(RoomId target, Caller caller) {
  fade_to_room(game(), target);
  wait_for_room(target, caller);
}

void GameTest::send_message(ValueMap fields) {
  game().platform.messages.post({std::move(fields)});
  step();
}

void GameTest::touch_down(Vec2 point, int touch) {
  session().touch_down(touch, point);
  step();
}

void GameTest::touch_move(Vec2 point, int touch) {
  session().touch_move(touch, point);
  step();
}

void GameTest::touch_up(int touch) {
  input().touch_up(touch);
  step();
}

void GameTest::tap(Vec2 point) {
  touch_down(point);
  touch_up();
}

void GameTest::tap_button(Instance& button, Caller caller) {
  // The tap may destroy the button, for instance by closing its dialog, so it is watched through a
  // handle. The kind is noted before the tap, because afterwards an empty handle could mean either
  // a destroyed Btn or an instance that never was one.
  const Handle<Btn> push_button = dynamic_cast<Btn*>(&button);
  const bool dips_at_press = !push_button;
  tap(button);
  if (dips_at_press) return step(dip_steps_after_tap);

  const auto is_over = [&] { return !push_button || !push_button->is_animating(); };
  // A button that is gone has acted; one that still exists but is not animating ignored the tap,
  // perhaps because it was tapped again too soon.
  if (push_button && is_over()) give_up("The button did not take the tap", caller);
  step_until(is_over, patience, caller);
}

void GameTest::drag(Vec2 from, Vec2 to, int steps) {
  // A finger moves on the glass, whatever the camera does meanwhile.
  const Vec2 first = game().screen.to_window(from);
  const Vec2 last = game().screen.to_window(to);
  touch_down(from);
  for (int done = 1; done <= steps; ++done) {
    // The points are already in window units, so they go straight to input(); touch_move would
    // take them for room units. With 10 steps the finger covers a tenth at a time and ends exactly
    // on the last point.
    input().touch_move(0, approach(first, last, static_cast<double>(done) / steps));
    step();
  }
  touch_up();
}

void GameTest::press_key(Key key) {
  input().key_down(key);
  input().key_up(key);
  step(2);
}

void GameTest::set_stored(std::string_view key, const Value& value) {
  // A running game gets the value at once; otherwise it waits for prepare_run.
  if (session_) {
    session_->store(key, value);
  } else {
    to_store_[std::string(key)] = value;
  }
}

std::vector<std::string> GameTest::take_events(std::string_view part) {
  const std::string prefix = get_vers_anl_str(game());
  std::vector<std::string> events;
  // take() empties the whole record, so events that do not contain the part are dropped as well,
  // and a later call cannot find them.
  for (const RecordedEvent& event : host().analytics().events.take()) {
    std::string text = event_in_short(event);
    // The prefix is shortened before the filter is applied, which lets a test ask for
    // "~main_menu".
    if (const auto place = text.find(prefix); place != std::string::npos)
      text.replace(place, prefix.size(), "~");
    if (text.find(part) != std::string::npos) events.push_back(std::move(text));
  }
  return events;
}

Session& GameTest::session() {
  if (!session_) throw std::logic_error("The game has not been launched.");
  return *session_;
}

void GameTest::prepare_run() {
  // Comes first because it writes the old run's time into options.date, which the new session and
  // the gift's key both use.
  quit();
  session_.emplace(options);
  if (age_given) storage().write(AdStandIn::age_marker, "");
  if (gift_taken) to_store_[gift_key({options.date.day, options.date.month, options.date.year})] = 1.0;
  // Loads what earlier runs saved before the new values are stored on top of it.
  if (!to_store_.empty()) game().setting.load();
  // The exchange leaves to_store_ empty, so values set for this launch are not forced on the next
  // one.
  for (const auto& [key, value] : std::exchange(to_store_, {})) session_->store(key, value);
}

void GameTest::give_up(std::string_view reason, Caller caller) {
  const std::string message = fmt::format("{} in {}.", reason, room().name);
  // Reports the failure at the test's own line, which Caller carries, instead of at this one.
  ADD_FAILURE_AT(caller.file, caller.line) << message;
  // GoogleTest takes this exception as a failure that has already been reported.
  throw testing::AssertionException(
      {testing::TestPartResult::kFatalFailure, caller.file, caller.line, message.c_str()});
}

}  // namespace moss
