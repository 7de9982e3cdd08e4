/*
 * Finds the shipped files under a root folder by relative path, and hides those whose part of the
 * package has not arrived. exists() and read() go through locate(), which asks has_arrived() and
 * then lets find() walk down the folders; list() uses both directly. `arrived_` counts the parts
 * that are here, from the first on. Once all are, `parts_` is dropped and the checks for parts let
 * everything through.
 */
#include "platform/package.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fnmatch.h>

#include "platform/ascii.hpp"
#include "platform/files/disk.hpp"
#include "platform/files/paths.hpp"

namespace moss {
namespace fs = std::filesystem;
namespace {

// The exact spelling is tried first, which saves reading the folder and decides between names that
// differ only in case. A folder that cannot be opened gives none.
std::optional<fs::path> entry_in_any_case(const fs::path& folder, const fs::path& name) {
  std::error_code ignored;
  if (fs::exists(folder / name, ignored)) return folder / name;

  const std::string wanted = lower_case(name.native());
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (lower_case(entry.path().filename().native()) == wanted) return entry.path();
  }
  return std::nullopt;
}

}  // namespace

namespace {

// Only the path is put in lower case here, so the entries must be so already, as parse() leaves
// them. "art/" covers "Art/a.png", and "art/a*" covers "art/abc.png".
bool lists(const std::vector<std::string>& paths, std::string_view path) {
  const std::string wanted = lower_case(std::string(path));
  return std::ranges::any_of(paths, [&](std::string_view entry) {
    if (entry.ends_with('*')) return wanted.starts_with(entry.substr(0, entry.size() - 1));
    return entry.ends_with('/') ? wanted.starts_with(entry) : wanted == entry;
  });
}

}  // namespace

PackageParts PackageParts::parse(std::string_view text) {
  PackageParts parts;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // Without a "#", find() gives npos, which erase() would reject with an exception; the smaller
    // value, the line's size, erases nothing.
    line.erase(std::min(line.find('#'), line.size()));
    std::istringstream words(line);
    std::string word;
    std::string name;
    if (!(words >> word)) continue;
    if (word == "part" && words >> name) {
      parts.listed.push_back({.name = name});
    } else if (parts.listed.empty()) {
      throw std::invalid_argument("The package's parts list an entry before their first part");
    } else if (word == "room" && words >> name) {
      parts.listed.back().rooms.insert(name);
    } else {
      parts.listed.back().paths.push_back(lower_case(word));
    }
  }
  return parts;
}

std::size_t PackageParts::part_of_path(std::string_view path) const {
  const auto found = std::ranges::find_if(listed, [&](const Part& part) { return lists(part.paths, path); });
  // A path that no part lists gives listed.size(), the number of the rest. With two parts listed
  // that is 2, so it counts as here only when three parts have arrived.
  return static_cast<std::size_t>(found - listed.begin());
}

std::size_t PackageParts::part_of_room(std::string_view room) const {
  const auto found =
      std::ranges::find_if(listed, [&](const Part& part) { return part.rooms.contains(room); });
  return static_cast<std::size_t>(found - listed.begin());
}

Package::Package(fs::path root) : root_(std::move(root)) {}

void Package::expect_parts(PackageParts parts) {
  parts_ = std::move(parts);
  // The first part counts as here already, so part_arrived() is called only for those after it.
  arrived_ = 1;
  awaited_ = false;
}

void Package::part_arrived() {
  // A room that still waits says so again.
  awaited_ = false;
  // With two parts listed, count() is 3: the first call raises `arrived_` to 2, the second to 3,
  // which makes the package whole. Further calls then leave the count alone.
  if (parts_ && ++arrived_ >= parts_->count()) parts_.reset();
}

bool Package::has_room(std::string_view room) const {
  if (!parts_ || parts_->part_of_room(room) < arrived_) return true;
  awaited_ = true;
  return false;
}

bool Package::has_arrived(std::string_view path) const {
  if (!parts_) return true;
  // While parts are awaited, a path that contained_path() refuses counts as not arrived. In a
  // whole package, find() is what turns it away.
  const auto relative = contained_path(path);
  return relative && parts_->part_of_path(relative->generic_string()) < arrived_;
}

bool Package::exists(std::string_view path) const {
  return locate(path).has_value();
}

std::optional<std::string> Package::read(std::string_view path, std::size_t limit) const {
  const auto file = locate(path);
  return file ? read_file(*file, limit) : std::nullopt;
}

std::vector<std::string> Package::list(std::string_view folder, std::string_view pattern) const {
  const auto place = find(folder);
  if (!place) return {};
  std::string prefix(folder);
  // The parts list paths from the top of the package, so each name is checked with its folder in
  // front: "art" and "a.png" make "art/a.png".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

  const std::string wanted(pattern);
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(*place, ignored)) {
    std::string name = entry.path().filename();
    if (is_file(entry) && ::fnmatch(wanted.c_str(), name.c_str(), FNM_CASEFOLD) == 0 &&
        has_arrived(prefix + name)) {
      names.push_back(std::move(name));
    }
  }
  // A directory iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<fs::path> Package::locate(std::string_view path) const {
  if (!has_arrived(path)) return std::nullopt;
  const auto place = find(path);
  return place && is_file(*place) ? place : std::nullopt;
}

std::optional<fs::path> Package::find(std::string_view path) const {
  const auto relative = contained_path(path);
  if (!relative) return std::nullopt;

  std::optional<fs::path> place = root_;
  for (const fs::path& name : *relative) {
    // Each step continues from the spelling found on disk, since the next folder is opened by that
    // name.
    place = entry_in_any_case(*place, name);
    if (!place) break;
  }
  return place;
}

}  // namespace moss
