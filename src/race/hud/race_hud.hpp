#pragma once

namespace moss {

class Game;
class World;

/// The ticket counter, the pause button, the lives and the horn.
void place_hud(Game& game);
void remove_hud(World& world);

/// A race ends once, by the finish line or by the last life, and takes the HUD with it.
bool is_race_over(const World& world);

}  // namespace moss
