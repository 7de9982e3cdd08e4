/*
 * Joins the parts of the pet into one object: idling, walking, voice, tutorial, dragging and
 * actions are members built on this same character, so a status or position set by one is what the
 * others find next. Events come in through the overrides and are passed on to those members. A
 * drop on furniture comes in through a start_status method, and the one-line ones hand the
 * matching table entry to actions.
 */
#pragma once

#include "pet_home/actions/pet_actions.hpp"
#include "pet_home/pet/green_character.hpp"
#include "pet_home/pet/need_voice.hpp"
#include "pet_home/pet/pet_drag.hpp"
#include "pet_home/pet/pet_idle.hpp"
#include "pet_home/pet/pet_walk.hpp"
#include "pet_home/tutorial/pet_tutorial.hpp"

namespace moss {

class NeedBuble;

/// The pet in the house. It hands each event to the part of it that is in charge.
class NewGreenCharacter final : public GreenCharacter {
 public:
  PetIdle idle{*this};
  PetWalk walk{*this};
  NeedVoice voice{*this};
  PetTutorial tutorial{*this};
  PetDrag drag{*this};
  // Members are built in the order of their declaration, so walk and tutorial must stay above this
  // line to be complete when they are passed in.
  PetActions actions{*this, walk, tutorial};

  // What a drop on its furniture starts.
  void start_status_sleep() { start_action(CharStatus::sleep); }
  void start_status_wash() { start_action(CharStatus::wash); }
  void start_status_toilet() { start_action(CharStatus::toilet); }
  void start_status_trampoline() { start_action(CharStatus::trampoline); }
  void start_status_big_ball() { start_action(CharStatus::big_ball); }
  void start_status_pool() { start_action(CharStatus::pool); }
  void start_status_skate() { start_action(CharStatus::skate); }
  void start_status_in_kitchen();
  void start_status_in_fridge();

  /// `opened_from` tells the fridge how it was reached.
  void go_to_fridge(std::string_view opened_from);

  void on_press() override;
  void on_global_release() override;

 private:
  void on_create() override;
  void on_room_end() override { actions.note_for_resume(); }
  void on_key_press(Key key) override;
  void on_step() override;
  void on_end_step() override;
  void on_animation_event(const AnimationEvent& event) override;
  void on_animation_end() override;
  void on_draw(Renderer& renderer) override;
  void on_draw_end(Renderer& renderer) override;

  void green_char_left_pressed();
  void green_char_global_left_released();
  void live_on_the_floor();
  // The result of the lookup is dereferenced unchecked, so the status must be one that find_action
  // knows.
  void start_action(CharStatus action) { actions.start(*find_action(action)); }

  Handle<NeedBuble> bubble_;
};

}  // namespace moss
