#pragma once

#include "benchmarks/player.hpp"

namespace moss {

// Each scene but the first starts with the pet hatched, and goes to its own room.

/// Taps the egg until the pet stands in the house.
void hatch(Player& player);

/// Carries the pet from end to end of the house and back, at full speed and then more slowly.
void scroll_the_house(Player& player);
/// Taps every decor, and takes the pet through every action of the house.
void play_in_the_house(Player& player);
/// Feeds the pet every kind of food.
void feed_the_pet(Player& player);
/// Taps its way through a level, from the countdown to the coins.
void race(Player& player, int level);
void race_every_level(Player& player);
/// Paints each page all over and watches it come alive. Gives the frames that saw a tap.
Timings paint_every_page(Player& player);

/// Goes through the rooms in turn, for so many room changes, beginning with the round's room of that number.
void change_rooms(Player& player, int count, int first = 0);
/// The room changes that lead back to where change_rooms began.
int rooms_in_a_round();

/// From the egg on: all of the above, the dialogs, and a video watched while the house is parked.
void tour_the_game(Player& player);

}  // namespace moss
