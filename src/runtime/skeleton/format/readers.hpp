#pragma once

#include <memory>
#include <span>
#include <string>

#include "runtime/skeleton/skeleton.hpp"

// The steps from files to a Rig. Each throws SkeletonError.

namespace moss {

struct SkeletonFile;

std::shared_ptr<const Rig> read_rig(const std::string& path, const Skeleton::FileReader& read);

void read_bones(std::span<const SkeletonFile> files, Rig& rig);

/// Needs the bones.
void read_animations(std::span<const SkeletonFile> files, Rig& rig);

}  // namespace moss
