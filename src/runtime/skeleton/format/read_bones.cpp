/*
 * Turns the "bones" and "slots" lists of all files into the rig's bones, rest values,
 * parents-first order and slot stack. It works in two passes: declaring gives every name a number,
 * then reading fills in the details, so a parent or neighbour may stand later in the list or in
 * another file. One number indexes both rig_.bones and declared_. Sorting needs all the parents
 * and stacking all the neighbours, so both come after the reading.
 */
#include <algorithm>
#include <numeric>

#include "runtime/skeleton/format/readers.hpp"
#include "runtime/skeleton/format/skeleton_file.hpp"

namespace moss {
namespace {

using Json = SkeletonFile::Json;

constexpr int max_bones = 1024;
constexpr int max_ancestors = 64;

Vec2 read_pair(const Json& list) {
  const std::vector<double> pair = SkeletonFile::numbers(list, 2);
  return {pair[0], pair[1]};
}

class BoneReader {
 public:
  explicit BoneReader(Rig& rig) : rig_(rig) {}

  void declare(const SkeletonFile& file) {
    for (const Json& json : SkeletonFile::elements(file.json, "bones")) declare(file, json, false);
    for (const Json& json : SkeletonFile::elements(file.json, "slots")) declare(file, json, true);
  }

  void read() {
    rig_.rest.resize(rig_.bones.size() * channels_per_bone);
    for_each_bone([this](int bone) {
      read_placement(bone);
      read_rest(bone);
      read_neighbour(bone);
    });
    sort_parents_first();
    stack_slots();
  }

 private:
  // Points into the caller's files, which must outlive the reader and stay where they are.
  struct Declared {
    const SkeletonFile* file = nullptr;
    const Json* json = nullptr;
    bool has_neighbour = false;
    std::vector<int> just_behind;
    std::vector<int> just_before;
  };

  void declare(const SkeletonFile& file, const Json& json, bool is_slot) {
    const std::string name = json.at("name");
    if (rig_.bone_names.find(name)) refuse_skeleton("two bones or slots are named \"{}\"", name);
    // Bones and slots share the limit. Numbers start at 0, so the 1024th name gets 1023 and
    // passes, and the next is refused.
    if (rig_.bone_names.add(name) >= max_bones) refuse_skeleton("more than {} bones and slots", max_bones);
    rig_.bones.push_back({.is_slot = is_slot});
    declared_.push_back({&file, &json});
  }

  // Goes in order of number and wraps each action in its file and name, so that a complaint thrown
  // inside says where it arose.
  void for_each_bone(const std::function<void(int)>& action) const {
    for (int bone = 0; bone < rig_.bone_names.size(); ++bone) {
      read_within("file", declared_[bone].file->path, [&] {
        read_within(rig_.bones[bone].is_slot ? "slot" : "bone", name_of(bone), [&] { action(bone); });
      });
    }
  }

  const std::string& name_of(int bone) const { return rig_.bone_names.names()[bone]; }

  int find_bone(const std::string& name) const {
    if (const std::optional<int> bone = rig_.bone_names.find(name)) return *bone;
    refuse_skeleton("unknown bone or slot \"{}\"", name);
  }

  void read_placement(int index) {
    const Json& json = *declared_[index].json;
    Bone& bone = rig_.bones[index];
    if (bone.is_slot) {
      SkeletonFile::allow_only(json, {"name", "parent", "at", "angle", "scale", "alpha", "show", "color",
                                      "bounds", "behind", "before"});
    } else {
      SkeletonFile::allow_only(json, {"name", "parent", "at", "angle", "scale", "alpha"});
    }
    if (json.contains("parent")) bone.parent = find_bone(json["parent"]);
    if (json.contains("at")) bone.at = read_pair(json["at"]);
    if (json.contains("angle")) bone.angle = SkeletonFile::number(json["angle"]);
    if (json.contains("scale")) {
      const Json& scale = json["scale"];
      // A single number scales both axes: 2 means {2, 2}.
      bone.scale = scale.is_array() ? read_pair(scale) : Vec2(SkeletonFile::number(scale));
    }
    bone.in_bounds = json.value("bounds", true);
  }

  // Channels not set here keep the 0 from the resize in read(). The bone's own place, angle and
  // scale stay in Bone, and the player applies the channels on top, so the neutral scale is 1.
  void read_rest(int bone) {
    const Json& json = *declared_[bone].json;
    const auto rest = [&](Channel channel) -> double& { return rig_.rest[channel_index(bone, channel)]; };
    const Color color = parse_slot_color(json.value("color", "#FFFFFF"));
    rest(Channel::scale_x) = rest(Channel::scale_y) = 1;
    rest(Channel::alpha) = json.contains("alpha") ? SkeletonFile::number(json["alpha"]) : 1;
    rest(Channel::red) = color.red();
    rest(Channel::green) = color.green();
    rest(Channel::blue) = color.blue();
    rest(Channel::show) = declared_[bone].file->add_picture(json.value("show", "-"), rig_);
  }

  // Files the link under the neighbour, because stack() walks from a slot to those that hang on
  // it. Plain bones return at once, since read_placement() has refused them both members.
  void read_neighbour(int slot) {
    const Json& json = *declared_[slot].json;
    const bool behind = json.contains("behind");
    if (!behind && !json.contains("before")) return;
    if (behind && json.contains("before")) refuse_skeleton("has both \"behind\" and \"before\"");
    const int neighbour = find_bone(json[behind ? "behind" : "before"]);
    if (!rig_.bones[neighbour].is_slot) refuse_skeleton("\"{}\" is not a slot", name_of(neighbour));
    (behind ? declared_[neighbour].just_behind : declared_[neighbour].just_before).push_back(slot);
    declared_[slot].has_neighbour = true;
  }

  void sort_parents_first() {
    std::vector<int> ancestors(rig_.bones.size());
    for_each_bone([&](int bone) {
      for (auto parent = rig_.bones[bone].parent; parent; parent = rig_.bones[*parent].parent) {
        // A cycle has no root at which the walk could end, so this limit ends it.
        if (++ancestors[bone] > max_ancestors) {
          refuse_skeleton("its parents form a cycle, or a chain of more than {}", max_ancestors);
        }
      }
    });
    std::vector<int>& order = rig_.parents_first;
    order.resize(ancestors.size());
    std::iota(order.begin(), order.end(), 0);
    // A bone has one ancestor more than its parent, so sorting by the count puts parents first:
    // root 0, arm 1, hand 2.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return ancestors[a] < ancestors[b]; });
  }

  void stack_slots() {
    for_each_bone([this](int bone) {
      // Slots without a neighbour go in order of declaration, and each brings along those linked
      // to it.
      if (rig_.bones[bone].is_slot && !declared_[bone].has_neighbour) stack(bone);
    });
    for_each_bone([this](int bone) {
      // Slots that link in a circle all have a neighbour, so the pass above never reaches them and
      // their names are still absent.
      if (rig_.bones[bone].is_slot && !rig_.slot_names.find(name_of(bone))) {
        refuse_skeleton("\"behind\" and \"before\" form a cycle");
      }
    });
  }

  // Adds from back to front. With a tail behind the body and a hat before it, the order is tail,
  // body, hat. Names and bones are added together, so that slot_names and slot_bones share an
  // index.
  void stack(int slot) {
    for (const int other : declared_[slot].just_behind) stack(other);
    rig_.slot_names.add(name_of(slot));
    rig_.slot_bones.push_back(slot);
    for (const int other : declared_[slot].just_before) stack(other);
  }

  Rig& rig_;
  std::vector<Declared> declared_;
};

}  // namespace

void read_bones(std::span<const SkeletonFile> files, Rig& rig) {
  BoneReader reader(rig);
  for (const SkeletonFile& file : files) read_within("file", file.path, [&] { reader.declare(file); });
  reader.read();
}

}  // namespace moss
