#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace moss {

struct BakeSettings {
  std::filesystem::path project;  ///< Holds art/ and data/.
  std::filesystem::path build;    ///< Gets data/ and bake-cache/.
  /// Files from outside the project, by the packaged path that they are copied to.
  std::map<std::string, std::string> borrowed_files;
};

struct BakeReport {
  int sources_baked = 0;
  int files_removed = 0;
  std::vector<std::string> errors;  ///< Each starts with the name of its source.
};

/// Brings the packaged files up to date with their sources. A source that fails keeps its old outputs, holds
/// up no other, and is tried again next time.
BakeReport bake_project(const BakeSettings& settings);

}  // namespace moss
