#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/math/geometry.hpp"

namespace moss {

/// Says what is wrong with a skeleton file, and where.
struct SkeletonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Rig;

/// A rig with its skins and animations, as docs/art.md describes it. Shared by all who play it; never
/// changes.
class Skeleton {
 public:
  /// Gives the text of a packaged file, or none.
  using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

  /// Throws SkeletonError.
  static std::shared_ptr<const Skeleton> load(const std::string& path, const FileReader& read);

  /// The packaged path of every picture that it can show. PosedSlot::picture is an index into this.
  std::span<const std::string> pictures() const;
  /// From back to front. PosedSlot::slot is an index into this.
  std::span<const std::string> slot_names() const;
  std::span<const std::string> animation_names() const;
  std::optional<int> find_slot(std::string_view name) const;
  std::optional<int> find_bone(std::string_view name) const;
  bool has_animation(std::string_view name) const;
  bool has_skin(std::string_view name) const;
  /// The area that always belongs to the bounding box.
  std::optional<Rect> box() const;

 private:
  friend class SkeletonPlayer;

  std::shared_ptr<const Rig> rig_;
};

}  // namespace moss
