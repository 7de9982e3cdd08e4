#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/math/color.hpp"
#include "runtime/skeleton/skeleton.hpp"

namespace moss {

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
  Progress advance(double frames);

  /// A skin that the skeleton lacks shows as "default".
  void set_skin(std::string_view skin);
  const std::string& skin() const;

  /// Replaces the slot's own colour and multiplies its alpha, for this player alone.
  void set_slot_color(int slot, Color color, double alpha = 1);

  /// Every slot, from back to front. Worked out when asked for, and valid until the player changes.
  std::span<const PosedSlot> pose() const;
};

}  // namespace moss
