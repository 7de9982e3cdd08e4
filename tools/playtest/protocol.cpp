#include "playtest/protocol.hpp"

#include <cmath>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/rooms/room_change.hpp"
#include "platform/files/disk.hpp"
#include "playtest/session.hpp"
#include "playtest/words.hpp"

namespace moss {
namespace {

using Json = nlohmann::ordered_json;

/// A century: far enough for any test, and well inside the calendar.
constexpr int longest_wait_days = 36'500;

Json to_json(double number) {
  constexpr double exact_limit = 1e15;
  const bool whole = number == std::trunc(number) && std::abs(number) < exact_limit;
  return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json to_json(const Value& value) {
  const auto* number = std::get_if<double>(&value);
  return number ? to_json(*number) : Json(std::get<std::string>(value));
}

Json number_list(std::initializer_list<double> numbers) {
  Json list = Json::array();
  for (const double number : numbers) list.push_back(to_json(number));
  return list;
}

Value to_value(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number()) return json.get<double>();
  if (json.is_boolean()) return json.get<bool>() ? 1.0 : 0.0;
  throw BadCommand("a value must be a number, a text, true or false");
}

Json read_json(Words& words) {
  Json json = Json::parse(words.rest(), nullptr, false);
  if (json.is_discarded()) throw BadCommand("that is not JSON");
  return json;
}

int read_touch(Words& words) {
  return words.whole_number(0, touch_count - 1);
}

Json describe(const Instance& instance) {
  const std::optional<Rect> box = instance.bounding_box();
  const std::string& animation = instance.puppet.animation();
  Json json = {
      {"type", instance.type_name()},
      {"x", to_json(instance.x)},
      {"y", to_json(instance.y)},
      {"depth", to_json(instance.depth)},
      {"visible", instance.visible},
      {"box", box ? number_list({box->left, box->top, box->right, box->bottom}) : Json()},
      {"animation", animation.empty() ? Json() : Json(animation)},
  };
  ValueMap fields;
  instance.describe(fields);
  for (const auto& [name, value] : fields) json[name] = to_json(value);
  return json;
}

// Each command reads all of its words before it acts, and adds to the answer what it has to say.

void step(Session& session, Words& words, Json& /*answer*/) {
  const int count = words.whole_number(0, std::numeric_limits<int>::max());
  words.expect_end();
  session.step(count);
}

template <void (Session::*Touch)(int, Vec2)>
void touch_at(Session& session, Words& words, Json& /*answer*/) {
  const int touch = read_touch(words);
  const Vec2 point{words.number(), words.number()};
  words.expect_end();
  (session.*Touch)(touch, point);
}

void up(Session& session, Words& words, Json& /*answer*/) {
  const int touch = read_touch(words);
  words.expect_end();
  session.input().touch_up(touch);
}

void key(Session& session, Words& words, Json& /*answer*/) {
  const std::string name = words.next();
  const std::string way = words.next();
  words.expect_end();
  const std::optional<Key> named = key_named(name);
  if (!named) throw BadCommand(fmt::format("there is no key '{}'", name));
  if (way != "down" && way != "up") throw BadCommand("a key goes down or up");
  way == "down" ? session.input().key_down(*named) : session.input().key_up(*named);
  if (way == "down" && name.size() == 1) session.input().type(name);
}

void wait(Session& session, Words& words, Json& /*answer*/) {
  const double span = words.number();
  words.expect_end();
  if (std::abs(span) > longest_wait_days * 24.0 * 60 * 60) throw BadCommand("that is more than a century");
  session.host().clock().shift(span);
}

void message(Session& session, Words& words, Json& /*answer*/) {
  const Json json = read_json(words);
  if (!json.is_object()) throw BadCommand("a message must be a JSON object");
  Message parsed;
  for (const auto& [name, value] : json.items()) parsed.fields[name] = to_value(value);
  session.host().platform().messages.post(std::move(parsed));
}

void go_to(Session& session, Words& words, Json& /*answer*/) {
  const std::string name = words.next();
  words.expect_end();
  const RoomId room = session.world().room_named(name);
  if (!room) throw BadCommand(fmt::format("there is no room '{}'", name));
  fade_to_room(session.game(), room);
}

void get(Session& session, Words& words, Json& answer) {
  const std::string name = words.next();
  words.expect_end();
  const std::optional<Value> value = session.stored(name);
  answer["value"] = value ? to_json(*value) : Json();
}

void set(Session& session, Words& words, Json& /*answer*/) {
  const std::string name = words.next();
  const Json json = read_json(words);
  session.store(name, json.is_null() ? std::nullopt : std::optional(to_value(json)));
}

void events(Session& session, Words& words, Json& answer) {
  words.expect_end();
  Json& list = answer["events"] = Json::array();
  for (const auto& [name, parameters] : session.host().analytics().events.take()) {
    const std::string text = parameters.value_or("null");
    list.push_back({{"name", name}, {"params", Json::accept(text) ? Json::parse(text) : Json(text)}});
  }
}

void log(Session& session, Words& words, Json& answer) {
  words.expect_end();
  answer["lines"] = session.host().debug_log().lines.take();
}

void shot(Session& session, Words& words, Json& /*answer*/) {
  const std::string file = words.rest();
  if (const std::error_code error = replace_file(file, encode_png(session.screenshot()))) {
    throw BadCommand(fmt::format("{} cannot be written: {}", file, error.message()));
  }
}

void state(Session& session, Words& words, Json& answer) {
  words.expect_end();
  World& world = session.world();
  const Rect& view = world.camera();
  answer["room"] = world.room().name;
  answer["view"] = number_list({view.left, view.top, view.width(), view.height()});
  Json& instances = answer["instances"] = Json::array();
  for (const Instance& instance : world.all()) instances.push_back(describe(instance));
}

using Command = void (*)(Session&, Words&, Json&);

Command command_named(std::string_view name) {
  static const std::map<std::string_view, Command> commands = {
      {"step", step},
      {"down", touch_at<&Session::touch_down>},
      {"move", touch_at<&Session::touch_move>},
      {"up", up},
      {"key", key},
      {"wait", wait},
      {"message", message},
      {"goto", go_to},
      {"get", get},
      {"set", set},
      {"events", events},
      {"log", log},
      {"shot", shot},
      {"state", state},
  };
  const auto command = commands.find(name);
  if (command == commands.end()) throw BadCommand(fmt::format("there is no command '{}'", name));
  return command->second;
}

}  // namespace

std::string run_command(Session& session, std::string_view line) {
  Json answer = Json::object();
  try {
    Words words(line);
    command_named(words.next())(session, words, answer);
  } catch (const BadCommand& fault) {
    answer = {{"error", fault.what()}};
  }
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace moss
