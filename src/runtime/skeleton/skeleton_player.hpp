#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/math/color.hpp"
#include "runtime/skeleton/skeleton.hpp"

namespace moss {

struct Animation;
struct Skin;

struct AnimationEvent {
  std::string name;
  std::string text;
};

/// One slot in the current pose.
struct PosedSlot {
  int slot = 0;
  int picture = -1;     ///< -1 while the slot shows nothing.
  Transform transform;  ///< From the picture's units, around its origin, to the skeleton's.
  Color color;
  double alpha = 1;
  bool in_bounds = true;
};

/// One playback of a skeleton: its animation, frame, skin and slot colours.
class SkeletonPlayer {
 public:
  /// Plays the skeleton's start animation.
  explicit SkeletonPlayer(std::shared_ptr<const Skeleton> skeleton);

  const Skeleton& skeleton() const;

  /// Starts an animation at frame 0, fading over from the current pose for `fade_frames`. A name that the
  /// skeleton lacks stands in the rest pose for a second, so that whoever waits for its end goes on.
  void play(std::string_view animation, double fade_frames = 0);
  const std::string& animation() const;

  int frame_count() const;
  double frame() const;
  /// Clamped to 0..frame_count(); frame_count() is the pose in which the animation ends. Raises no events.
  void set_frame(double frame);

  /// What one advance passed. Valid until the next advance.
  struct Progress {
    std::span<const AnimationEvent* const> events;
    bool ended = false;  ///< The animation reached its end and began again.
  };
  /// Holding the animation, by advancing 0 frames, raises nothing and cuts a fade short.
  Progress advance(double frames);

  /// A skin that the skeleton lacks shows as "default".
  void set_skin(std::string_view skin);
  const std::string& skin() const;

  /// Replaces the slot's own colour and multiplies its alpha, for this player alone.
  void set_slot_color(int slot, Color color, double alpha = 1);

  /// Every slot, from back to front. Worked out when asked for, and valid until the player changes.
  std::span<const PosedSlot> pose() const;
  /// Where the bone's origin lies in the current pose, in the skeleton's units.
  Vec2 bone_origin(int bone) const;

 private:
  struct Tint {
    std::optional<Color> color;
    double alpha = 1;
  };
  struct PlacedBone {
    Transform transform;
    double alpha = 1;
  };

  const Rig& rig() const { return *skeleton_->rig_; }
  void sample_channels() const;
  void place_bones() const;
  void dress_slots() const;
  double channel(int index) const { return channels_[index].value_or(0); }

  std::shared_ptr<const Skeleton> skeleton_;
  const Animation* animation_ = nullptr;
  std::string animation_name_;
  const Skin* skin_ = nullptr;
  std::string skin_name_;
  std::vector<Tint> tints_;

  double frame_ = 0;
  double elapsed_ = 0;  ///< Runs on through the loops, for what plays underneath.
  std::size_t next_event_ = 0;

  std::vector<double> faded_from_;
  double fade_frames_ = 0;
  double fade_left_ = 0;

  mutable bool posed_ = false;
  mutable std::vector<std::optional<double>> channels_;
  mutable std::vector<PlacedBone> bones_;
  mutable std::vector<PosedSlot> pose_;
};

}  // namespace moss
