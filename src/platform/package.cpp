#include "platform/package.hpp"

#include <algorithm>
#include <utility>

#include <fnmatch.h>

#include "platform/ascii.hpp"
#include "platform/files/disk.hpp"
#include "platform/files/paths.hpp"

namespace moss {
namespace fs = std::filesystem;
namespace {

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

Package::Package(fs::path root) : root_(std::move(root)) {}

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

  const std::string wanted(pattern);
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(*place, ignored)) {
    std::string name = entry.path().filename();
    if (is_file(entry) && ::fnmatch(wanted.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
      names.push_back(std::move(name));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<fs::path> Package::locate(std::string_view path) const {
  const auto place = find(path);
  return place && is_file(*place) ? place : std::nullopt;
}

std::optional<fs::path> Package::find(std::string_view path) const {
  const auto relative = contained_path(path);
  if (!relative) return std::nullopt;

  std::optional<fs::path> place = root_;
  for (const fs::path& name : *relative) {
    place = entry_in_any_case(*place, name);
    if (!place) break;
  }
  return place;
}

}  // namespace moss
