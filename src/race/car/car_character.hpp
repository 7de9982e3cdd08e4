#pragma once

#include "race/car/race_car.hpp"
#include "race/car/rescue.hpp"

namespace moss {

/// What an obstacle does to the car.
struct Obstacle {
  enum class Effect { none, slow, damage };

  Effect effect = Effect::none;
  double push = 3;  ///< Backward, in metres a second.
};

/// The car with the pet at the wheel. It drives by itself and carries the rules of the race.
class CarCharacter final : public RaceCar {
 public:
  int boost_time = 0;  ///< Steps of boost left.

  /// Only from the ground, and not before the last jump has played out.
  void jump();
  void boost();
  void slow();
  /// Costs a life, and with the last one the race. Does nothing once the race is over.
  void damage();
  void obstacle_collision(const Obstacle& obstacle);

 private:
  void on_create() override;
  void on_key_press(Key key) override;
  void on_step() override;
  void on_end_step() override;
  void on_animation_end() override;
  void on_draw(Renderer& renderer) override;
  std::array<SpritePtr, wheel_count> spr_tire() override { return {}; }

  void set_audible(bool audible);
  void right_itself();
  void recover_tint();
  void hold_jump_pose();
  void lose_race();
  void end_slow();

  Rescue rescue_;
  Alarm slow_timer_{*this, [this] { end_slow(); }};
};

}  // namespace moss
