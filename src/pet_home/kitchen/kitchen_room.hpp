#pragma once

namespace moss {

class Game;

/// The wall, the pet and the table before it, with nothing on it yet.
void build_kitchen_scene(Game& game);

/// Fills rm_house_kitchen, where the pet is fed.
void build_kitchen(Game& game);

}  // namespace moss
