#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/graphics/renderer.hpp"
#include "runtime/missing_assets.hpp"
#include "runtime/skeleton/skeleton_player.hpp"

namespace moss {

/// A skeletal sprite in motion: the playback together with the pictures that it moves. While it has no
/// skeleton, every operation does nothing.
class Puppet {
 public:
  /// Frames a step; 0 holds the pose.
  double speed = 1;

  /// Starts over with another sprite, which need not be skeletal. The skin stays.
  void bind(const SpritePtr& sprite, MissingAssets& missing);
  explicit operator bool() const { return player_.has_value(); }

  void play(std::string_view animation, double fade_frames = 0);
  /// Empty without a skeleton.
  const std::string& animation() const;
  bool is_playing(std::string_view name) const { return animation() == name; }
  /// Whether the animation's name contains the text.
  bool is_playing_like(std::string_view part) const { return animation().find(part) != std::string::npos; }

  int frame_count() const;
  double frame() const;
  void set_frame(double frame);
  void hold_frame(double frame);
  void hold_last_frame() { hold_frame(frame_count()); }

  void set_skin(std::string_view skin);
  const std::string& skin() const { return skin_; }

  std::span<const std::string> slot_names() const;
  void set_slot_color(std::string_view slot, Color color, double alpha = 1);
  /// Shows a sprite in the slot, whatever the animation puts there, turned counter-clockwise by `angle`.
  void set_attachment(std::string_view slot, SpritePtr sprite, double angle = 0);

  SkeletonPlayer::Progress advance();

  /// Where the bone's origin lies in the current pose; none without it.
  std::optional<Vec2> bone_at(std::string_view bone, const Transform& placement) const;
  /// Around the current pose; none when nothing shows.
  std::optional<Rect> bounds(const Transform& placement) const;
  bool covers(const Transform& placement, Vec2 point) const;
  void draw(Renderer& renderer, const Transform& placement, Color blend, double alpha) const;

 private:
  struct Attachment {
    int slot;
    SpritePtr sprite;
    Transform placement;
  };

  std::optional<int> find_slot(std::string_view name) const;
  /// Calls `visit(slot, sprite, placement)` for every slot that shows something, from back to front.
  template <class Visitor>
  void visit_shown(const Transform& placement, Visitor visit) const;

  SpritePtr sprite_;
  std::optional<SkeletonPlayer> player_;
  std::vector<Attachment> attachments_;
  std::string skin_ = "default";
  MissingAssets* missing_ = nullptr;
};

}  // namespace moss
