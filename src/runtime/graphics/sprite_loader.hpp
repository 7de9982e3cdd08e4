#pragma once

#include <map>
#include <string>

#include "platform/package.hpp"
#include "runtime/graphics/sprite.hpp"

namespace moss {

/// Makes sprites of packaged files, reading no more of a picture than its measures.
class SpriteLoader {
 public:
  explicit SpriteLoader(const Package& package) : package_(package) {}

  /// Null when the file is missing or is no picture.
  SpritePtr load_picture(const std::string& path) const;
  /// Throws SkeletonError.
  SpritePtr load_skeleton(const std::string& path);

 private:
  SpritePtr part(const std::string& path);

  const Package& package_;
  /// Skeletons that show the same picture share its texture.
  std::map<std::string, std::weak_ptr<Sprite>> parts_;
};

}  // namespace moss
