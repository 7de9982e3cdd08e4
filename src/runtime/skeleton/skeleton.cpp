/*
 * Loads a rig and answers questions about it by passing them on. load() sets rig_, which all the
 * other methods use unchecked, so they need a loaded skeleton. The spans point into the rig and
 * last as long as it does.
 */
#include "runtime/skeleton/skeleton.hpp"

#include "runtime/skeleton/format/readers.hpp"
#include "runtime/skeleton/rig.hpp"

namespace moss {

std::shared_ptr<const Skeleton> Skeleton::load(const std::string& path, const FileReader& read) {
  auto skeleton = std::make_shared<Skeleton>();
  skeleton->rig_ = read_rig(path, read);
  return skeleton;
}

std::span<const std::string> Skeleton::pictures() const {
  return rig_->pictures.names();
}

std::span<const std::string> Skeleton::slot_names() const {
  return rig_->slot_names.names();
}

std::span<const std::string> Skeleton::animation_names() const {
  return rig_->animation_names.names();
}

// Gives the place in the stack, which differs from the number that find_bone() gives for the same
// slot.
std::optional<int> Skeleton::find_slot(std::string_view name) const {
  return rig_->slot_names.find(name);
}

std::optional<int> Skeleton::find_bone(std::string_view name) const {
  return rig_->bone_names.find(name);
}

bool Skeleton::has_animation(std::string_view name) const {
  return rig_->animation_names.find(name).has_value();
}

bool Skeleton::has_skin(std::string_view name) const {
  return rig_->skins.contains(name);
}

std::optional<Rect> Skeleton::box() const {
  return rig_->box;
}

}  // namespace moss
