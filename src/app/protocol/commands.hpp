#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/protocol/words.hpp"
#include "core/game.hpp"
#include "platform/headless/recordings.hpp"

// The commands of the playtest protocol (docs/playtest.md) that need no clock of their own, for every host
// that answers them.

namespace moss::protocol {

using Json = nlohmann::ordered_json;

/// A running game and what it has told the world.
struct Observed {
  Game& game;
  RecordingAnalytics& analytics;
  RecordingLog& debug_log;
};

/// Carries out a command that `observed` is not enough for: reads its words, acts, and adds to the answer
/// what it has to say. False for a name that it does not know; BadCommand for a bad use of one that it does.
using MoreCommands = std::function<bool(std::string_view name, Words& words, Json& answer)>;

/// Carries out one command line and gives its answer: JSON on one line, without a line end. `goto`, `get`,
/// `set`, `events`, `log` and `state` are answered here and the rest by `more`. A bad command changes
/// nothing.
std::string run_command(const Observed& observed, std::string_view line, const MoreCommands& more = {});

/// User data. Unlike the game's own reading, this counts nothing.
std::optional<Value> stored(const Game& game, std::string_view key);
/// None removes the key.
void store(Game& game, std::string_view key, const std::optional<Value>& value);

/// The rest of the line, as JSON.
Json read_json(Words& words);
/// What the game stores: a number or a text; true and false become 1 and 0.
Value to_value(const Json& json);

}  // namespace moss::protocol
