#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/math/geometry.hpp"

namespace moss {

/// One station of a decor's cycle. A tap enters it.
struct DecorState {
  std::string_view animation;  ///< Also the name under which it is saved.
  std::string_view sound{};    ///< Empty for a silent one.
  /// The loop that follows it. Without one it rests on its last frame.
  std::string_view idle{};
  /// No tap is accepted until the idle has played once.
  bool shows_idle_once = false;
};

/// Which decor have code of their own.
enum class DecorRule { common, window, sauces, blender, christmas_tree, flowerbed, soil };

/// Where a decor departs from the usual.
struct DecorTraits {
  DecorRule rule = DecorRule::common;
  std::string_view default_skin = "yellow";  ///< Empty when it has no skins.
  std::string_view skin_key_suffix = "_skin";
  double scale = 1;
  /// Steps after a tap at which the next is accepted, even while the state still plays; 0 for never.
  int rearm_steps = 0;
  /// How many depths in front of the pet it stands during the wash; 0 when it stays where it is.
  double wash_lead = 0;
};

/// A row of the catalogue.
struct DecorKind {
  std::string_view name;
  Vec2 place;
  double depth;
  std::string_view skeleton;
  std::string_view settings_key;  ///< The user-data key of its state.
  std::string_view snd_stem;      ///< Empty when its sounds have whole names.
  /// Begins with the state that it shows before it was ever tapped.
  std::span<const DecorState> cycle;
  DecorTraits traits{};

  std::string skin_key() const;
  std::string sound_file(std::string_view snd_name) const;
  /// Null when the cycle has no such state.
  const DecorState* find_state(std::string_view animation) const;
  const DecorState& state_after(const DecorState& state) const;
};

/// Every decor of the house, in the order of creation.
std::span<const DecorKind> decor_catalogue();
/// The name must be in the catalogue.
const DecorKind& decor_kind(std::string_view name);

}  // namespace moss
