/*
 * Answers one line of the playtest protocol with one JSON object. run_command splits off the first
 * word and looks it up in the table; a name that is not there goes to the host's own commands. The
 * handlers share one shape: they take their words, then read or change the observed game, and fill
 * in the answer. BadCommand thrown anywhere on the way replaces the answer with an error.
 */
#include "app/protocol/commands.hpp"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "core/rooms/room_change.hpp"

namespace moss::protocol {
namespace {

// Whole numbers go out without a fraction: 3.0 becomes 3, while 2.5 stays as it is. The limit
// keeps the cast within the range of int64 and below 2^53, up to which a double holds every whole
// number exactly. NaN equals nothing, so it takes the other branch.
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
  // A field that bears one of the names above replaces that value, since the key is assigned and
  // not added.
  for (const auto& [name, value] : fields) json[name] = to_json(value);
  return json;
}

// Each command reads all of its words before it acts, and adds to the answer what it has to say.

void go_to(const Observed& observed, Words& words, Json& /*answer*/) {
  const std::string name = words.next();
  words.expect_end();
  const RoomId room = observed.game.world.room_named(name);
  if (!room) throw BadCommand(fmt::format("there is no room '{}'", name));
  // This only asks for the change, so an answer to `goto` does not say that the room has been
  // reached.
  fade_to_room(observed.game, room);
}

void get(const Observed& observed, Words& words, Json& answer) {
  const std::string name = words.next();
  words.expect_end();
  const std::optional<Value> value = stored(observed.game, name);
  answer["value"] = value ? to_json(*value) : Json();
}

void set(const Observed& observed, Words& words, Json& /*answer*/) {
  const std::string name = words.next();
  const Json json = read_json(words);
  // `set coins null` removes the key and `set coins true` stores 1. A list or an object throws in
  // to_value, before store is called.
  store(observed.game, name, json.is_null() ? std::nullopt : std::optional(to_value(json)));
}

void events(const Observed& observed, Words& words, Json& answer) {
  words.expect_end();
  // Set before the loop, so that the answer has a list even when there were no events.
  Json& list = answer["events"] = Json::array();
  for (const auto& [name, parameters] : observed.analytics.events.take()) {
    const std::string text = parameters.value_or("null");
    // Parameters that parse as JSON are nested as such; other text is passed on as a plain string,
    // so that one odd event does not spoil the answer.
    list.push_back({{"name", name}, {"params", Json::accept(text) ? Json::parse(text) : Json(text)}});
  }
}

void log(const Observed& observed, Words& words, Json& answer) {
  words.expect_end();
  answer["lines"] = observed.debug_log.lines.take();
}

void state(const Observed& observed, Words& words, Json& answer) {
  words.expect_end();
  World& world = observed.game.world;
  const Rect& view = world.camera();
  answer["room"] = world.room().name;
  answer["view"] = number_list({view.left, view.top, view.width(), view.height()});
  Json& instances = answer["instances"] = Json::array();
  for (const Instance& instance : world.all()) instances.push_back(describe(instance));
}

using Command = void (*)(const Observed&, Words&, Json&);

const std::map<std::string_view, Command> commands = {
    {"goto", go_to}, {"get", get}, {"set", set}, {"events", events}, {"log", log}, {"state", state},
};

}  // namespace

std::string run_command(const Observed& observed, std::string_view line, const MoreCommands& more) {
  Json answer = Json::object();
  try {
    Words words(line);
    const std::string name = words.next();
    if (const auto command = commands.find(name); command != commands.end()) {
      command->second(observed, words, answer);
    } else if (!more || !more(name, words, answer)) {
      // Reached without further commands too: an empty `more` must not be called, as std::function
      // would throw.
      throw BadCommand(fmt::format("there is no command '{}'", name));
    }
  } catch (const BadCommand& fault) {
    // Assigning the whole object drops whatever a handler had already added. Other exceptions are
    // not caught here and reach the caller.
    answer = {{"error", fault.what()}};
  }
  // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8 are replaced, where the
  // default handler would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> stored(const Game& game, std::string_view key) {
  const ValueMap& map = game.setting.map();
  const auto entry = map.find(key);
  return entry == map.end() ? std::nullopt : std::optional(entry->second);
}

void store(Game& game, std::string_view key, const std::optional<Value>& value) {
  if (value) {
    game.setting.set(key, *value);
  } else {
    game.setting.erase(key);
  }
}

Json read_json(Words& words) {
  // The last argument turns parse exceptions off, so bad text gives a discarded value, which is
  // turned into BadCommand here.
  Json json = Json::parse(words.rest(), nullptr, false);
  if (json.is_discarded()) throw BadCommand("that is not JSON");
  return json;
}

Value to_value(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number()) return json.get<double>();
  if (json.is_boolean()) return json.get<bool>() ? 1.0 : 0.0;
  throw BadCommand("a value must be a number, a text, true or false");
}

}  // namespace moss::protocol
