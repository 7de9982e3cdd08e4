#pragma once

#include <optional>
#include <string_view>

#include "core/touch/mt_obj.hpp"
#include "pet_home/needs/char_state.hpp"

namespace moss {

/// The band of the floor in which the pet walks.
inline constexpr double y_min = 532;
inline constexpr double y_max = 562;

/// How the pet carries itself while it has one want.
struct Bearing {
  std::string_view skin_name = "default";
  std::string_view an_idle = "idle1";
  std::string_view an_walk = "action_go";
  std::string_view an_hold = "hold_character";
};

/// The house pet's body and mind, on which the parts of NewGreenCharacter work.
class GreenCharacter : public MtObj, public PetState {
 public:
  /// The need that it wants served.
  std::optional<NeedKind> want;
  bool md = false;  ///< Held by a finger.

  void reset_want();
  Bearing bearing() const;
  /// Whether it is in the mood to have this need served now.
  bool accepts(NeedKind need) const;

  /// Shows the mud while it stands wanting a wash.
  void set_skin();
  void wear_skeleton(std::string_view asset);
  /// Eases into the animation.
  void play(std::string_view animation);
  /// For an animation that begins as the pet is moved: easing would show it sliding back.
  void cut_to(std::string_view animation) { puppet.play(animation); }

  void describe(ValueMap& fields) const override;
};

inline constexpr std::string_view anim_char = "anim_char";
inline constexpr std::string_view spr_anim_char_skate = "spr_anim_char_skate";

}  // namespace moss
