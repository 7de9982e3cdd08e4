#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace moss {

class Game;

/// Writes the value as one line of JSON, the whole content of the stored file.
void save_struct(Game& game, const nlohmann::json& value, std::string_view file);

/// None when the file is missing, or when its first line is no JSON: then it is kept as NAME.damaged.
std::optional<nlohmann::json> load_struct(Game& game, std::string_view file);

}  // namespace moss
