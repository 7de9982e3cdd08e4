#include "shell/gates/year_list.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/math/geometry.hpp"

namespace moss {

namespace {

/// The speed lost in each step.
constexpr double friction = 2;
constexpr double fastest_fling = 90;

int sign(double value) {
  return value > 0 ? 1 : value < 0 ? -1 : 0;
}

/// How far a glide of that time goes: it slows before it moves.
double glide_distance(int time) {
  return time * (std::abs(time) - 1.0);
}

}  // namespace

std::optional<int> YearRows::age_in(int row) const {
  if (!first_choose || row < placeholder_row) return row;
  if (row == placeholder_row) return std::nullopt;
  return row - 1;
}

int nearest_row(double offset) {
  return static_cast<int>(std::lround(offset / year_row_space));
}

double held_speed(double offset, double finger_rise, double max_offset) {
  const bool is_blocked = finger_rise < 0 ? offset <= 0 : offset >= max_offset;
  return is_blocked ? 0 : 2 * finger_rise;
}

Glide advance(Glide glide, double max_offset) {
  if (at_most(std::abs(glide.speed), friction)) return {glide.offset, 0};

  const double direction = sign(glide.speed);
  const double speed = glide.speed - friction * direction;
  const double offset = glide.offset + speed;
  if (offset > 0 && offset < max_offset) return {offset, speed};
  // At an end of the list it keeps so little speed that the next step stops it.
  return {std::clamp(offset, 0.0, max_offset), direction};
}

Glide age_list_calc_spd(double offset, int planned_time) {
  const double planned_end = offset + glide_distance(planned_time);
  double past_row = std::fmod(planned_end, year_row_space);
  if (past_row > year_row_space / 2) past_row -= year_row_space;
  const auto miss = [&](int time) { return past_row + glide_distance(time) - glide_distance(planned_time); };

  const int correction = -sign(past_row);
  int time = planned_time;
  while (!nearly_equal(miss(time), 0) && at_most(std::abs(miss(time + correction)), std::abs(miss(time)))) {
    time += correction;
  }
  // What no glide can make up, the list jumps at once.
  return {offset - miss(time), friction * time};
}

Glide after_fling(Glide glide) {
  const int time = static_cast<int>(std::clamp(glide.speed, -fastest_fling, fastest_fling) / friction);
  const bool leaves_row = nearest_row(glide.offset + glide_distance(time)) != nearest_row(glide.offset);
  return age_list_calc_spd(glide.offset, leaves_row ? time : 0);
}

Glide after_tap(double offset, double below_centre) {
  const double shift = nearest_row(below_centre) * year_row_space;
  int time = 0;
  while (std::abs(glide_distance(time)) < std::abs(shift)) time += sign(shift);
  return age_list_calc_spd(age_list_calc_spd(offset, time).offset, time);
}

}  // namespace moss
