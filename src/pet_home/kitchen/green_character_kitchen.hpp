#pragma once

#include "core/game_object.hpp"
#include "pet_home/kitchen/food_type.hpp"
#include "pet_home/needs/char_state.hpp"

namespace moss {

/// The pet at the table. It shows how full it is after each portion, and goes home once it has had enough.
class GreenCharacterKitchen final : public GameObject {
 public:
  /// A food whose point is let go in here is eaten.
  static constexpr Rect mouth{406, 238, 600, 421};

  PetState state;

  /// Takes a portion's relief off the hunger.
  void relieve_hunger(const FoodType& food);
  /// As relieve_hunger; it also chews, and the tutorial's first step is done.
  void eat(const FoodType& food);

  void describe(ValueMap& fields) const override;

 private:
  void on_create() override;
  void on_room_end() override { state.char_map_data_save(game()); }
  void on_key_press(Key key) override;
  void on_animation_event(const AnimationEvent& event) override;
  void on_animation_end() override;

  void let_time_pass();
  void show_help_hand();
  std::string_view fullness_animation();
  void celebrate();
  void go_home();

  /// The last portion left no hunger. A pet that came by way of the fridge gets hungrier even at the table,
  /// so its hunger would not stay at 0 for as long as it chews.
  bool is_sated_ = false;
  bool exit_kitchen = false;  ///< The success animation has been started.
  Alarm update_{*this, [this] { let_time_pass(); }};
  Alarm help_{*this, [this] { show_help_hand(); }};
};

}  // namespace moss
