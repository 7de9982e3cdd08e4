#pragma once

#include <optional>

namespace moss {

// The rules of the birth-year list. Offsets are in units and grow toward earlier years; speeds are in units a
// step.

inline constexpr double year_row_space = 80;

/// Which age each row stands for.
struct YearRows {
  static constexpr int oldest_age = 120;
  static constexpr int placeholder_row = 14;

  /// Before the first choice a row that is no year stands between the ages 13 and 14, so that the list
  /// suggests no answer.
  bool first_choose = true;

  /// The index of the last row.
  constexpr int total_years() const { return first_choose ? oldest_age + 1 : oldest_age; }
  constexpr double max_offset() const { return total_years() * year_row_space; }
  /// None for the placeholder.
  std::optional<int> age_in(int row) const;
};

/// Where the list stands and how fast it moves.
struct Glide {
  double offset = 0;
  double speed = 0;
};

int nearest_row(double offset);

/// The speed of a list whose finger has risen by so much in this step.
double held_speed(double offset, double finger_rise, double max_offset);
/// One step later.
Glide advance(Glide glide, double max_offset);

/// The snap: the glide that ends on a row and comes closest to the planned one. A glide's time is half its
/// speed, sign and all.
Glide age_list_calc_spd(double offset, int planned_time);
/// The glide of a list that was dragged and is let go.
Glide after_fling(Glide glide);
/// The glide that brings a row tapped so far below the centre line onto it.
Glide after_tap(double offset, double below_centre);

}  // namespace moss
