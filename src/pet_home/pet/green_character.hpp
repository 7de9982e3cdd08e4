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

  /// Picks the want from the needs. It shows once the pet next plays an animation of its bearing.
  void reset_want();
  Bearing bearing() const;

  bool is_want_eat() const { return want == NeedKind::hunger; }
  bool is_want_toilet() const { return want == NeedKind::toilet; }
  bool is_want_wash() const { return want == NeedKind::dirt; }
  bool is_want_sleep() const { return want == NeedKind::tiredness; }
  bool is_want_games() const { return want == NeedKind::boredom; }

  // What it is in the mood for.
  bool is_can_sleep() const { return is_can_serve(NeedKind::tiredness); }
  bool is_can_wash() const { return is_can_serve(NeedKind::dirt); }
  bool is_can_toilet() const { return is_can_serve(NeedKind::toilet); }
  bool is_can_games() const;
  bool is_can_start_status_in_kitchen() const { return !want || is_want_eat(); }
  bool is_can_start_status_in_fridge() const { return true; }

  /// Shows the mud while it stands wanting a wash.
  void set_skin();
  void wear_skeleton(std::string_view asset);
  /// Eases into the animation.
  void play(std::string_view animation);
  /// For an animation that begins as the pet is moved: easing would show it sliding back.
  void cut_to(std::string_view animation) { puppet.play(animation); }

  void describe(ValueMap& fields) const override;

 private:
  bool is_can_serve(NeedKind need) const { return want ? want == need : is_worth_serving(need); }
  bool is_worth_serving(NeedKind need) const;
};

inline constexpr std::string_view anim_char = "anim_char";
inline constexpr std::string_view spr_anim_char_skate = "spr_anim_char_skate";

}  // namespace moss
