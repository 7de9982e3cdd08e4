/*
 * Brings relative paths into one plain form and finds the folders that the game reads from and
 * saves in.
 */
#include "platform/files/paths.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/start_error.hpp"

namespace moss {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> folder_named_by(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<fs::path> contained_path(std::string_view path) {
  // The system's calls end a path at a null character, so they would see a shorter path than the
  // one checked here.
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  std::string slashed(path);
  std::replace(slashed.begin(), slashed.end(), '\\', '/');

  // Normalising first brings a climb out of the folder to the front: `a/../../b` becomes `../b`
  // and is refused, while `a/../b` becomes `b`.
  const fs::path plain = fs::path(slashed).lexically_normal();
  if (plain.is_absolute() || (!plain.empty() && *plain.begin() == "..")) return std::nullopt;
  if (plain == ".") return fs::path();
  // `a/b/` keeps its last slash when normalised and so has no file name; its parent path is `a/b`.
  return plain.has_filename() ? plain : plain.parent_path();
}

fs::path packaged_data_directory() {
  fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "data";
  if (!fs::is_directory(folder))
    throw StartError("The game's files are missing from " + folder.string() + ".");
  return folder;
}

fs::path user_data_directory() {
  if (const auto data = folder_named_by("XDG_DATA_HOME")) return *data / "pocketmoss";
  if (const auto home = folder_named_by("HOME")) return *home / ".local/share/pocketmoss";
  throw StartError("There is no home folder to save the game in; name a folder with --storage.");
}

}  // namespace moss
