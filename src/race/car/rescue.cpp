#include "race/car/rescue.hpp"

namespace moss {
namespace {

constexpr double longest_fall = 2500;
/// From where it last touched the ground to where it is set down again.
constexpr Vec2 run_up{-300, -200};

constexpr double least_progress = 200;
/// Longer than a snail holds the car back.
constexpr int longest_stall = seconds(4);
constexpr double hop_speed = 35;
constexpr double hop_speed_increment = 15;
constexpr double shove_speed = 25;

}  // namespace

void Rescue::watch(RaceCar& car) {
  catch_fall(car);
  free_from_stall(car);
}

void Rescue::catch_fall(RaceCar& car) {
  if (car.grounded || !last_ground_) last_ground_ = car.position();
  if (car.y < last_ground_->y + longest_fall) return;
  car.put_at(*last_ground_ + run_up);
  stalled_at_ = car.x;
  stalled_steps_ = 0;
}

void Rescue::free_from_stall(RaceCar& car) {
  // It hops straight up, each time higher, and goes forward only at the top: before that it would rub on
  // whatever blocks it.
  Body& body = car.body();
  if (is_rising_ && body.speed().y >= 0) {
    body.set_speed({shove_speed, 0});
    is_rising_ = false;
  }

  if (car.x > stalled_at_ + least_progress) {
    stalled_at_ = car.x;
    stalled_steps_ = hops_in_vain_ = 0;
  } else if (++stalled_steps_ >= longest_stall) {
    body.set_speed({0, -hop_speed - hop_speed_increment * hops_in_vain_++});
    stalled_steps_ = 0;
    is_rising_ = true;
  }
}

}  // namespace moss
