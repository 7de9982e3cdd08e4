/*
 * Loads a packaged skeleton and reports all the pictures that it needs and the package lacks in
 * one error.
 */
#include "bake/skeleton_check.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/bake_error.hpp"
#include "runtime/skeleton/skeleton.hpp"

namespace moss {

void check_if_skeleton(const Package& package, const std::string& path) {
  if (!path.ends_with(".json") || path.ends_with(".part.json")) return;
  const nlohmann::json json = nlohmann::json::parse(package.read(path).value_or("{}"));
  // A JSON file with none of these keys is taken for something else and passes. So does a file
  // that cannot be read, as it counts as "{}".
  if (!json.contains("bones") && !json.contains("slots") && !json.contains("include")) return;

  const auto skeleton = Skeleton::load(path, [&](const std::string& file) { return package.read(file); });
  std::vector<std::string> missing;
  for (const std::string& picture : skeleton->pictures()) {
    if (!package.exists(picture)) missing.push_back(picture);
  }
  if (!missing.empty()) throw BakeError("no sheet draws {}", fmt::join(missing, ", "));
}

}  // namespace moss
