/*
 * Loads a skeleton's JSON files and offers checked access to their contents. read_all() walks the
 * includes depth first, parses each text within fixed limits, and stores a file only once its
 * includes are stored. The other readers use the static helpers, which refuse wrong types, unknown
 * members and numbers out of range, so that callers can use the results without further checks.
 */
#include "runtime/skeleton/format/skeleton_file.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

namespace moss {
namespace {

using Json = SkeletonFile::Json;

constexpr std::size_t max_file_bytes = 1 << 20;
constexpr std::size_t max_files = 32;
constexpr int max_json_depth = 8;
constexpr int max_json_items = 40'000;
constexpr std::size_t max_picture_path = 200;

/// Also refuses a member given twice, of which JSON would silently keep one.
Json parse_bounded(const std::string& text) {
  if (text.size() > max_file_bytes) refuse_skeleton("larger than {} bytes", max_file_bytes);
  int items = 0;
  // One set for each object still open, so two bones may both have a "name". A key belongs to the
  // innermost one.
  std::vector<std::set<std::string>> open_objects;
  return Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& item) {
    if (depth > max_json_depth) refuse_skeleton("nested too deeply");
    // Counts parser events, not values: {"a": 1} makes four, for the start, the key, the value and
    // the end.
    if (++items > max_json_items) refuse_skeleton("more than {} items", max_json_items);
    if (event == Json::parse_event_t::object_start) open_objects.emplace_back();
    if (event == Json::parse_event_t::object_end) open_objects.pop_back();
    if (event == Json::parse_event_t::key && !open_objects.back().insert(item.get<std::string>()).second) {
      refuse_skeleton("\"{}\" is given twice", item.get<std::string>());
    }
    return true;
  });
}

// A path is in entered_ from the start of its reading, but in files only after its end. If a
// includes b and c, and both include d, the files end up as d, b, c, a.
class IncludeWalk {
 public:
  explicit IncludeWalk(const Skeleton::FileReader& read) : read_(read) {}

  void visit(const std::string& path) {
    const auto is_it = [&](const SkeletonFile& file) { return file.path == path; };
    if (std::any_of(files.begin(), files.end(), is_it)) return;
    read_within("file", path, [&] {
      // Finished files have returned above, so a path entered before is still being read further
      // up the chain: a cycle.
      if (!entered_.insert(path).second) refuse_skeleton("includes itself");
      if (entered_.size() > max_files) refuse_skeleton("more than {} files in one skeleton", max_files);
      add(path);
    });
  }

  std::vector<SkeletonFile> files;

 private:
  void add(const std::string& path) {
    const std::optional<std::string> text = read_(path);
    if (!text) refuse_skeleton("not found");
    Json json = parse_bounded(*text);
    SkeletonFile::allow_only(
        json, {"pictures", "bones", "slots", "box", "skins", "include", "start", "animations"});
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const Json& name : SkeletonFile::elements(json, "include")) {
      // Includes are relative to the including file's folder. Normalising makes
      // "hero/../common/arm.json" and "common/arm.json" one path, without which a shared file
      // could be read twice.
      visit((folder / name.get<std::string>()).lexically_normal().generic_string());
    }
    // Braces evaluate from left to right, so "pictures" is read before the JSON is moved away.
    files.push_back({path, json.value("pictures", ""), std::move(json)});
  }

  const Skeleton::FileReader& read_;
  std::set<std::string> entered_;
};

// The result refers into the object, which must outlive it, or to a shared empty container if the
// key is absent. A null member is refused like any other wrong type.
template <class Container>
const Container& container_at(const Json& object, const char* key, std::string_view kind) {
  static const Container none;
  const auto member = object.find(key);
  if (member == object.end()) return none;
  const auto* container = member->get_ptr<const Container*>();
  if (!container) refuse_skeleton("\"{}\" must be {}", key, kind);
  return *container;
}

}  // namespace

std::vector<SkeletonFile> SkeletonFile::read_all(const std::string& path, const Skeleton::FileReader& read) {
  IncludeWalk walk(read);
  walk.visit(path);
  // The list is a member of walk, so a plain return would copy every file.
  return std::move(walk.files);
}

const Json::object_t& SkeletonFile::members(const Json& object, const char* key) {
  return container_at<Json::object_t>(object, key, "an object");
}

const Json::array_t& SkeletonFile::elements(const Json& object, const char* key) {
  return container_at<Json::array_t>(object, key, "a list");
}

void SkeletonFile::allow_only(const Json& object, std::initializer_list<std::string_view> keys) {
  if (!object.is_object()) refuse_skeleton("expected an object");
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) refuse_skeleton("unknown member \"{}\"", key);
  }
}

double SkeletonFile::number(const Json& value) {
  if (!value.is_number() || std::abs(value.get<double>()) > max_channel_value) {
    refuse_skeleton("{} is not a number within a million of zero", value.dump());
  }
  return value.get<double>();
}

std::vector<double> SkeletonFile::numbers(const Json& list, std::size_t count) {
  if (!list.is_array() || list.size() != count) {
    refuse_skeleton("{} is not a list of {} numbers", list.dump(), count);
  }
  std::vector<double> result(count);
  std::transform(list.begin(), list.end(), result.begin(), number);
  return result;
}

std::string SkeletonFile::picture_path(std::string_view name) const {
  std::string picture =
      name.ends_with(".png") ? std::string(name) : fmt::format("{}{}.png", picture_folder, name);
  if (picture.size() > max_picture_path) refuse_skeleton("a picture's path is too long");
  return picture;
}

int SkeletonFile::add_picture(std::string_view name, Rig& rig) const {
  return name == "-" ? no_picture : rig.pictures.add(picture_path(name));
}

}  // namespace moss
