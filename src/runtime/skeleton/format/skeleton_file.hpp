#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/skeleton/format/notation.hpp"
#include "runtime/skeleton/rig.hpp"

namespace moss {

/// Runs `read`, and puts the place in front of its complaint, as in `animation "walk": `.
template <class Read>
auto read_within(std::string_view kind, std::string_view name, const Read& read) {
  try {
    return read();
  } catch (const SkeletonError& error) {
    refuse_skeleton("{} \"{}\": {}", kind, name, error.what());
  } catch (const nlohmann::json::exception& error) {
    const std::string_view what = error.what();
    refuse_skeleton("{} \"{}\": {}", kind, name, what.substr(what.find(' ') + 1));  // Without its code.
  }
}

/// One JSON file of a skeleton.
struct SkeletonFile {
  using Json = nlohmann::ordered_json;

  /// The file and all that it includes, each once and after its own includes.
  static std::vector<SkeletonFile> read_all(const std::string& path, const Skeleton::FileReader& read);

  /// The members or elements of `object[key]`, none where it is absent.
  static const Json::object_t& members(const Json& object, const char* key);
  static const Json::array_t& elements(const Json& object, const char* key);
  static void allow_only(const Json& object, std::initializer_list<std::string_view> keys);
  static double number(const Json& value);
  static std::vector<double> numbers(const Json& list, std::size_t count);

  std::string picture_path(std::string_view name) const;
  /// The picture's number in the rig; no_picture for "-".
  int add_picture(std::string_view name, Rig& rig) const;

  std::string path;
  std::string picture_folder;
  Json json;
};

}  // namespace moss
