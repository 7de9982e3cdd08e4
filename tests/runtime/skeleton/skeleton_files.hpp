#pragma once

#include <map>
#include <string>

#include "runtime/skeleton/skeleton.hpp"

namespace moss {

/// Loads `json` as "toys/toy.json", with other files beside it.
inline std::shared_ptr<const Skeleton> load_toy(const std::string& json,
                                                std::map<std::string, std::string> files = {}) {
  files["toys/toy.json"] = json;
  return Skeleton::load("toys/toy.json", [&](const std::string& path) {
    return files.contains(path) ? std::optional(files[path]) : std::nullopt;
  });
}

/// A skeleton of the bone "root" and the slots "body" and "hat".
inline std::string toy_with(const std::string& animations) {
  return R"({"bones": [{"name": "root"}],
             "slots": [{"name": "body", "parent": "root", "show": "body"}, {"name": "hat", "parent": "body"}],
             "animations": {)" +
         animations + "}}";
}

}  // namespace moss
