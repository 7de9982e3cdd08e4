#pragma once

#include "core/sound/fsnd.hpp"
#include "core/touch/mt_obj.hpp"
#include "pet_home/decor/catalogue.hpp"

namespace moss {

/// A decor of the house: each tap steps it through the cycle of its kind, and the user data remembers where
/// it stands. Most decor are just this; those with a rule of their own derive from it.
class InteracParent : public MtObj {
 public:
  explicit InteracParent(const DecorKind& row) : kind(row) {}

  const DecorKind& kind;
  bool can_tap = true;

  /// The decor by the bath stands in front of the pet while it washes.
  void on_wash_start(double pet_depth);
  void on_wash_end() { depth = kind.depth; }

  std::string type_name() const override { return std::string(kind.name); }

 protected:
  void on_create() override;
  void on_animation_end() override;

  /// Shows the saved state as it would have ended, or else the start of the first.
  virtual void restore_anim();
  /// Answers a tap.
  virtual void advance_anim();
  virtual const DecorState& pick_next_anim();

  /// Saves the state, and plays it with its sound.
  void enter(const DecorState& state);
  void play(std::string_view animation);
  /// Cuts the decor's previous sound, unless the name is empty.
  void play_anim_sound(std::string_view snd_name);

 private:
  /// A finger that lifted while the room was parked sends no release.
  void on_room_start() override { md = false; }
  void on_press() override;
  void on_global_release() override;

  bool first = false;  ///< Nothing is saved, and the first state is already on show.
  bool md = false;     ///< A touch has pressed it and is still down.
  Handle<Fsnd> cur_fsnd;
  Alarm rearm_{*this, [this] { can_tap = true; }};
};

/// Null when the decor was never tapped, or what is saved is none of its states.
const DecorState* saved_state(Game& game, const DecorKind& kind);

template <std::derived_from<InteracParent> T>
T& create_decor(Game& game, const DecorKind& kind) {
  return game.world.create<T>(kind.place, kind.depth, kind);
}

}  // namespace moss
