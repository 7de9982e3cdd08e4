#pragma once

#include <string>

#include "pet_home/actions/action_table.hpp"
#include "pet_home/actions/progress_bar.hpp"
#include "pet_home/pet/green_character.hpp"

namespace moss {

class PetTutorial;
class PetWalk;

enum class ActionStage {
  started = 0,
  lying_down = 2,  ///< The sleep's one step before its bar fades in.
  fading_in = 3,
  running = 4,   ///< The need falls until it is 0.
  finished = 5,  ///< The bar stands full, then fades out.
  waiting = 6,   ///< For an animation to get the pet off its furniture.
  landing = 7,   ///< It hops from the bed or the toilet to the floor.
  done = 101,
};

/// Runs the pet's action, from the drop on its furniture to the prize.
class PetActions {
 public:
  PetActions(GreenCharacter& pet, PetWalk& walk, PetTutorial& tutorial)
      : pet_(pet), walk_(walk), tutorial_(tutorial) {}

  /// Null while there is none.
  const PetAction* running() const { return action_; }
  ActionStage stage() const { return stage_; }

  /// These two do nothing when the tutorial does not allow the action yet.
  void start(const PetAction& action);
  void resume(const PetAction& action);
  /// Saves what `resume` needs beyond the pet's own state.
  void note_for_resume() const;

  /// Ends the action, if there is one, without its prize. The caller gives the pet its next status.
  void cut_short();
  /// What a rewarded video earns: the need is served at once.
  void skip_for_reward();

  void step();
  void on_animation_end();
  void green_char_draw_progress_bar(Renderer& renderer);

 private:
  bool is(CharStatus status) const { return action_->status == status; }
  double& need() const { return pet_.needs[action_->serves]; }
  /// None picks one at random.
  void set_anim_sleep_variant(std::optional<double> variant);
  /// The action's animation of that name; for the sleep, in its variant.
  std::string variant_of(std::string_view animation) const;
  std::string next_process_animation() const;
  std::string resumed_animation(const std::optional<std::string>& noted) const;

  void take_place(const PetAction& action, double start_value);
  /// Back to the first stage ("etap"), with an empty bar.
  void clear_etap();
  void set_up();
  void offer_reward();
  void run();
  void finish();
  void wait_for_wake_up();
  void start_landing(std::string_view animation);
  void jump();
  void complete();
  /// Once for each run of an action, however often it is resumed.
  void owe_prize(const PetAction& action);
  void leave_furniture();

  GreenCharacter& pet_;
  PetWalk& walk_;
  PetTutorial& tutorial_;

  const PetAction* action_ = nullptr;
  ActionStage stage_ = ActionStage::done;
  double start_value_ = 0;  ///< The need when the action began.
  int sleep_anim_variant = 1;
  bool wash_etap_4_end = false;  ///< The pet is clean, and gets out when its animation ends.
  int landing_steps_ = 0;
  ProgressBar bar_;
};

}  // namespace moss
