#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "pet_home/needs/needs.hpp"
#include "platform/vec2.hpp"

namespace moss {

/// One of the seven things that the pet does on its furniture.
struct PetAction {
  CharStatus status;
  NeedKind serves;
  std::string_view name;   ///< For the analytics.
  std::string_view prize;  ///< The tuning value.

  Vec2 place;
  double scale = 1;
  Vec2 reward_pos;  ///< Where its buttons and its progress bar show.
  std::optional<double> camera_x_on_resume;
  /// Where the end animation leaves the pet, when that is not above its place.
  std::optional<double> x_after;

  /// The sleep's animations end in the number of their variant.
  std::string_view start_animation;
  /// One of these, at random, follows the start and each of them.
  std::span<const std::string_view> process_animations;
  std::string_view end_animation;
  /// A resume picks up the animation that was running.
  bool remembers_animation = true;
  /// A resume during the end animation plays it on; otherwise the action goes back to a process animation.
  bool resumes_its_end = false;

  bool is_play() const { return serves == NeedKind::boredom; }
};

/// Null for a status that is no action.
const PetAction* find_action(CharStatus status);

}  // namespace moss
