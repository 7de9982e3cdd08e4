#pragma once

#include "race/spawn/level_piece.hpp"

namespace moss {

/// Sets a race up: the level and the HUD at once, the car two steps later and the background after that.
class TerrainController final : public LevelSpawner {
 private:
  void on_create() override;
  void on_key_press(Key key) override;
  void on_draw_end(Renderer& renderer) override;

  /// False when the level is broken.
  bool load_level(int number);
  void give_up() const;
  void add_car();
  void add_background();

  /// Stays on show until the race has something to show in its place.
  SpritePtr last_screen_;
  Alarm give_up_{*this, [this] { give_up(); }};
  Alarm add_car_{*this, [this] { add_car(); }};
  Alarm add_background_{*this, [this] { add_background(); }};
};

/// Fills rm_race.
void build_race_room(Game& game);

}  // namespace moss
