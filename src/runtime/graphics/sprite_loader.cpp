/*
 * Makes sprites from a package: pictures from their header alone, with the pixels read later, and
 * skeletons with one sprite for each picture they name.
 */
#include "runtime/graphics/sprite_loader.hpp"

#include "runtime/skeleton/skeleton.hpp"

namespace moss {

SpritePtr SpriteLoader::load_picture(const std::string& path) const {
  const std::optional<std::string> header = package_.read(path, picture_header_bytes);
  const std::optional<PictureInfo> info = header ? read_picture_info(*header) : std::nullopt;
  if (!info) return nullptr;
  // The lambda keeps a reference to the package, which must therefore outlive the sprite's need
  // for pixels. It may run on another thread.
  return std::make_shared<Sprite>(
      *info, [&package = package_, path] { return decode_picture(package.read(path).value_or("")); });
}

SpritePtr SpriteLoader::load_skeleton(const std::string& path) {
  auto skeleton = Skeleton::load(path, [&](const std::string& file) { return package_.read(file); });
  std::vector<SpritePtr> parts;
  // Keeps the order of pictures(), which the sprite's parts must match one to one.
  for (const std::string& picture : skeleton->pictures()) parts.push_back(part(picture));
  return std::make_shared<Sprite>(std::move(skeleton), std::move(parts));
}

SpritePtr SpriteLoader::part(const std::string& path) {
  // The weak entry does not keep the sprite alive. Once its last user is gone, or after a failed
  // load, the next call loads it again.
  std::weak_ptr<Sprite>& known = parts_[path];
  SpritePtr sprite = known.lock();
  if (!sprite) known = sprite = load_picture(path);
  if (!sprite) throw SkeletonError("no picture " + path);
  return sprite;
}

}  // namespace moss
