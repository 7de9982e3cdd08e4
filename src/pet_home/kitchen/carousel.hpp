#pragma once

#include <array>
#include <vector>

#include "pet_home/kitchen/food_on_plate.hpp"

namespace moss {

/// The places of the plates that are in view.
inline constexpr std::array<double, 3> table_places{256, 512, 768};

/// The row of plates. With more kinds of food than places, it is a ring that two arrows turn; with fewer,
/// plus plates take the free places and nothing moves any more.
class Carousel final : public GameObject {
 public:
  /// The first plate goes out to the left and becomes the last.
  void turn_left();
  /// The last plate comes in from the left and becomes the first.
  void turn_right();
  /// Closes the gap that an emptied plate leaves, or puts a plus plate there.
  void remove(const FoodOnPlate& plate);

 private:
  void on_create() override;

  bool can_turn() const { return food_list.size() > table_places.size(); }
  double off_left() const { return x_pos_plates.front(); }
  double off_right() const { return x_pos_plates.back(); }
  double place_of(std::size_t index) const;
  void lay_out();

  /// From the left; those after the third wait off screen.
  std::vector<Handle<FoodOnPlate>> food_list;
  /// The table's places, between one off screen on either side.
  std::array<double, table_places.size() + 2> x_pos_plates{};
};

}  // namespace moss
