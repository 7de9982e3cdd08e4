#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/skeleton/animation.hpp"
#include "runtime/skeleton/skeleton_player.hpp"

namespace moss {

inline constexpr std::string_view default_skin = "default";

/// Names, numbered in the order of their arrival.
class NameList {
 public:
  /// The name's number, which is new if the name is.
  int add(const std::string& name) {
    const auto [entry, is_new] = numbers_.try_emplace(name, size());
    if (is_new) names_.push_back(name);
    return entry->second;
  }
  std::optional<int> find(std::string_view name) const {
    const auto entry = numbers_.find(name);
    return entry == numbers_.end() ? std::nullopt : std::optional(entry->second);
  }
  const std::vector<std::string>& names() const { return names_; }
  int size() const { return static_cast<int>(names_.size()); }

 private:
  std::vector<std::string> names_;
  std::map<std::string, int, std::less<>> numbers_;
};

struct Bone {
  std::optional<int> parent;
  Vec2 at{0, 0};
  double angle = 0;
  Vec2 scale{1, 1};
  bool is_slot = false;
  bool in_bounds = true;
};

struct Skin {
  std::map<int, int> replacements;  ///< From picture to picture.
};

/// What a Skeleton holds. Its animations point at each other and at its events, so it stays where it is made.
struct Rig {
  NameList bone_names;
  std::vector<Bone> bones;
  std::vector<int> parents_first;  ///< Every bone, after its parent.
  std::vector<double> rest;        ///< Every channel.
  NameList slot_names;
  std::vector<int> slot_bones;

  NameList pictures;
  std::map<std::string, Skin, std::less<>> skins{{std::string(default_skin), {}}};
  std::optional<Rect> box;

  NameList animation_names;
  std::vector<Animation> animations;
  std::deque<AnimationEvent> events;
  std::string start;
  Animation standing_still{.frames = 30};  ///< Plays in place of a missing animation.
};

}  // namespace moss
