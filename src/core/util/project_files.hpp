#pragma once

#include <filesystem>
#include <optional>

namespace moss {

class Game;

/// A path inside one folder of the developers' checkout. None for a path that would leave that folder,
/// without a checkout, and on every build but theirs.
std::optional<std::filesystem::path> project_file(const Game& game, std::string_view folder,
                                                  std::string_view path);

}  // namespace moss
