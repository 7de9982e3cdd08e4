#include "pet_home/pet/pet_walk.hpp"

namespace moss {
namespace {

constexpr double side_speed = 4;
constexpr double depth_speed = 1;
/// From the view's left edge.
constexpr double walk_point_offset = 700;
/// A standing pet does not stir for less.
constexpr double least_walk = 200;
/// Beyond the view's edge: a pet that is farther out than the first is put at the second.
constexpr double lost_distance = 200;
constexpr double entry_distance = 150;

double step_toward(double from, double to, double speed) {
  return std::clamp(to, from - speed, from + speed);
}

}  // namespace

void PetWalk::choose_target() {
  choose_target_in(alarm_0_timer);
  const double walk_point = pet_.view().view_x + walk_point_offset;
  const double distance_x = std::abs(walk_point - pet_.x);
  if (pet_.status != CharStatus::idle || !at_most(distance_x, least_walk)) x_finish = std::round(walk_point);
  if (nearly_equal(pet_.y, y_finish)) y_finish = std::round(pet_.random().real(y_min, y_max));
}

void PetWalk::step() {
  const Bearing bearing = pet_.bearing();
  if (!nearly_equal(pet_.x, x_finish)) {
    const bool leftward = x_finish < pet_.x;
    pet_.status = leftward ? CharStatus::walk_left : CharStatus::walk_right;
    pet_.look.scale.x = leftward ? -1 : 1;
    come_to_view_edge();
    if (!pet_.puppet.is_playing(bearing.an_walk)) pet_.play(bearing.an_walk);
    pet_.x = step_toward(pet_.x, x_finish, side_speed);
    pet_.y = step_toward(pet_.y, y_finish, depth_speed);
  }
  if (pet_.status != CharStatus::idle && nearly_equal(pet_.x, x_finish)) {
    pet_.status = CharStatus::idle;
    pet_.look.scale.x = 1;
    pet_.play(bearing.an_idle);
  }
}

void PetWalk::come_to_view_edge() {
  const ViewFields& view = pet_.view();
  if (pet_.x < view.view_x - lost_distance) pet_.x = view.view_x - entry_distance;
  if (pet_.x > view.view_x_2 + lost_distance) pet_.x = view.view_x_2 + entry_distance;
}

}  // namespace moss
