/*
 * Stores JSON values as one-line files and reads the first line back, turning a parse failure into
 * a log entry and an empty result.
 */
#include "core/data/struct_file.hpp"

#include <nlohmann/json.hpp>

#include "core/analytics/debug_log.hpp"
#include "core/game.hpp"

namespace moss {

void save_struct(Game& game, const nlohmann::json& value, std::string_view file) {
  // The replace handler substitutes invalid UTF-8, on which dump would throw by default.
  game.platform.storage.write(file, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<nlohmann::json> load_struct(Game& game, std::string_view file) {
  const std::optional<std::string> text = game.platform.storage.read(file);
  if (!text) return std::nullopt;
  try {
    // Without a line break, find gives npos and substr takes the whole text.
    return nlohmann::json::parse(text->substr(0, text->find('\n')));
  } catch (const nlohmann::json::exception& error) {
    sd(game, "Error load struct " + std::string(file) + ", left default struct: " + error.what());
    game.platform.storage.keep_damaged(file);
    return std::nullopt;
  }
}

}  // namespace moss
