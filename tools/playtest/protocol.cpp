/*
 * Carries out command lines on a session. run_command passes each line to protocol::run_command
 * with a callback that looks the name up in a table of handlers. A handler takes its arguments
 * from Words and then acts on the session's clock, input or screen; what it cannot accept it
 * throws as BadCommand.
 */
#include "playtest/protocol.hpp"

#include <cmath>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "app/protocol/commands.hpp"
#include "platform/files/disk.hpp"
#include "playtest/session.hpp"

namespace moss {
namespace {

using protocol::Json;

/// A century: far enough for any test, and well inside the calendar.
constexpr int longest_wait_days = 36'500;

int read_touch(Words& words) {
  return words.whole_number(0, touch_count - 1);
}

// The commands that need the session's own clock and input. Each reads all of its words before it acts.

void step(Session& session, Words& words) {
  // Zero is accepted and runs no step.
  const int count = words.whole_number(0, std::numeric_limits<int>::max());
  words.expect_end();
  session.step(count);
}

// The method is a template argument, so that one body serves both down and move and each still
// fits the table as a plain function pointer.
template <void (Session::*Touch)(int, Vec2)>
void touch_at(Session& session, Words& words) {
  const int touch = read_touch(words);
  // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
  // would have no such order.
  const Vec2 point{words.number(), words.number()};
  words.expect_end();
  (session.*Touch)(touch, point);
}

void up(Session& session, Words& words) {
  const int touch = read_touch(words);
  words.expect_end();
  session.input().touch_up(touch);
}

void key(Session& session, Words& words) {
  const std::string name = words.next();
  const std::string way = words.next();
  words.expect_end();
  // Both words are checked before the input is touched, so a bad one leaves no key pressed.
  const std::optional<Key> named = key_named(name);
  if (!named) throw BadCommand(fmt::format("there is no key '{}'", name));
  if (way != "down" && way != "up") throw BadCommand("a key goes down or up");
  way == "down" ? session.input().key_down(*named) : session.input().key_up(*named);
  // A name of one character also types itself when the key goes down; a longer name only presses
  // its key.
  if (way == "down" && name.size() == 1) session.input().type(name);
}

void wait(Session& session, Words& words) {
  const double span = words.number();
  words.expect_end();
  // In seconds, 3,153,600,000 either way, which is too much for a 32-bit int; 24.0 makes the
  // product a double. A negative span sets the clock back.
  if (std::abs(span) > longest_wait_days * 24.0 * 60 * 60) throw BadCommand("that is more than a century");
  // Only the clock moves; no step of the game runs here.
  session.host().clock().shift(span);
}

void message(Session& session, Words& words) {
  const Json json = protocol::read_json(words);
  if (!json.is_object()) throw BadCommand("a message must be a JSON object");
  Message parsed;
  // The fields are all converted before the message is posted, so a value that is refused posts
  // nothing.
  for (const auto& [name, value] : json.items()) parsed.fields[name] = protocol::to_value(value);
  session.host().platform().messages.post(std::move(parsed));
}

void shot(Session& session, Words& words) {
  // The path is the rest of the line, not a single word. Taking the picture runs one step of the
  // game.
  const std::string file = words.rest();
  if (const std::error_code error = replace_file(file, encode_png(session.screenshot()))) {
    throw BadCommand(fmt::format("{} cannot be written: {}", file, error.message()));
  }
}

using Command = void (*)(Session&, Words&);

const std::map<std::string_view, Command> commands = {
    {"step", step},
    {"down", touch_at<&Session::touch_down>},
    {"move", touch_at<&Session::touch_move>},
    {"up", up},
    {"key", key},
    {"wait", wait},
    {"message", message},
    {"shot", shot},
};

}  // namespace

std::string run_command(Session& session, std::string_view line) {
  const protocol::Observed observed{session.game(), session.host().analytics(), session.host().debug_log()};
  return protocol::run_command(observed, line, [&](std::string_view name, Words& words, Json& /*answer*/) {
    const auto command = commands.find(name);
    // Tells the caller that the name is not one of these commands.
    if (command == commands.end()) return false;
    command->second(session, words);
    return true;
  });
}

}  // namespace moss
