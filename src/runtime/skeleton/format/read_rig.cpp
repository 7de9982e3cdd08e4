/*
 * Builds a complete Rig by running the reading steps in the order in which they depend on each
 * other. Bones and animations are read from all files at once, then skins, box and start file by
 * file. Included files come before the file that includes them, so what the skeleton's own file
 * says comes last and wins.
 */
#include "runtime/skeleton/format/readers.hpp"
#include "runtime/skeleton/format/skeleton_file.hpp"

namespace moss {
namespace {

void read_skins(const SkeletonFile& file, Rig& rig) {
  const auto& skins = SkeletonFile::members(file.json, "skins");
  for (const auto& entry : skins) {
    read_within("skin", entry.first, [&] {
      if (!entry.second.is_object()) refuse_skeleton("expected an object");
      // Files may add to the same skin, and for the same picture the later file wins.
      Skin& skin = rig.skins[entry.first];
      for (const auto& [name, shown] : entry.second.items()) {
        // A shared file may dress pictures that this skeleton never shows.
        if (const std::optional<int> picture = rig.pictures.find(file.picture_path(name))) {
          // Showing "-" stores no_picture, so a skin can also hide a picture.
          skin.replacements[*picture] = file.add_picture(shown.get<std::string>(), rig);
        }
      }
    });
  }
}

void read_box(const SkeletonFile& file, Rig& rig) {
  if (!file.json.contains("box")) return;
  const std::vector<double> box = SkeletonFile::numbers(file.json["box"], 4);
  // The list is x, y, width and height; a size of 0 passes.
  if (box[2] < 0 || box[3] < 0) refuse_skeleton("the box has a negative size");
  rig.box = Rect::at({box[0], box[1]}, {box[2], box[3]});
}

/// The skeleton's own file chooses; where it has no animations, the first included file that has.
void read_start(const SkeletonFile& file, bool is_own, Rig& rig) {
  const auto& animations = SkeletonFile::members(file.json, "animations");
  if (animations.empty() && !file.json.contains("start")) return;
  // Without "start", the animation listed first is taken, as the ordered JSON keeps the file's
  // order.
  const std::string start = file.json.value("start", animations.empty() ? "" : animations.front().first);
  if (!rig.animation_names.find(start)) refuse_skeleton("unknown start animation \"{}\"", start);
  if (is_own || rig.start.empty()) rig.start = start;
}

}  // namespace

std::shared_ptr<const Rig> read_rig(const std::string& path, const Skeleton::FileReader& read) {
  const std::vector<SkeletonFile> files = SkeletonFile::read_all(path, read);
  auto rig = std::make_shared<Rig>();
  read_bones(files, *rig);
  read_animations(files, *rig);
  for (const SkeletonFile& file : files) {
    read_within("file", file.path, [&] {
      read_skins(file, *rig);
      read_box(file, *rig);
      // read_all() puts the requested file last, after its includes, so the address tells whether
      // this is the one.
      read_start(file, &file == &files.back(), *rig);
    });
  }
  return rig;
}

}  // namespace moss
