/*
 * Builds a path in the project directory, and only from a path that contained_path accepts.
 */
#include "core/util/project_files.hpp"

#include "core/game.hpp"
#include "platform/files/paths.hpp"

namespace moss {

std::optional<std::filesystem::path> project_file(const Game& game, std::string_view folder,
                                                  std::string_view path) {
  if (!game.is_desktop() || !game.platform.project_directory) return std::nullopt;
  const auto inside = contained_path(path);
  // An empty inner path would name the folder itself and not a file in it.
  if (!inside || inside->empty()) return std::nullopt;
  return *game.platform.project_directory / folder / *inside;
}

}  // namespace moss
