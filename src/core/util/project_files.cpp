#include "core/util/project_files.hpp"

#include <fstream>
#include <sstream>

#include "core/game.hpp"

namespace moss {

std::optional<std::filesystem::path> project_file(const Game& game, std::string_view folder,
                                                  std::string_view path) {
  if (!game.is_desktop() || !game.platform.project_directory) return std::nullopt;
  const std::filesystem::path inside = std::filesystem::path(path).lexically_normal();
  if (inside.is_absolute() || !inside.has_filename() || inside == "." || *inside.begin() == "..")
    return std::nullopt;
  return *game.platform.project_directory / folder / inside;
}

std::optional<std::string> read_project_file(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

bool write_project_file(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);

  // Through a second file, so that a failed write leaves the source as it was.
  const std::filesystem::path draft = file.string() + ".new";
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  stream.close();
  if (stream) std::filesystem::rename(draft, file, error);
  return stream && !error;
}

}  // namespace moss
