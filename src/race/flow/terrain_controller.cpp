/*
 * Builds a race in stages, chained by alarms, behind a picture of the previous screen. The level
 * and HUD come first, then the car, then the background, whose arrival drops the picture. If no
 * level can be loaded, the chain never starts and the game returns to the choice of mini-games.
 */
#include "race/flow/terrain_controller.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/rooms/room_change.hpp"
#include "race/flow/race_start_timer.hpp"
#include "race/hud/race_hud.hpp"
#include "race/parallax/paralax_decor.hpp"
#include "race/race_fields.hpp"
#include "race/race_views.hpp"
#include "race/spawn/map_spawn.hpp"

namespace moss {

void build_race_room(Game& game) {
  instance_create<TerrainController>(game, {0, 0}, 0);
  instance_create<RaceStartTimer>(game, screen_centre);
}

void TerrainController::on_create() {
  last_screen_ = screen_to_sprite(game());
  int number = race_fields(game()).race_cur_map;
  // A number without a level file, such as the one after the last level, starts again at level 1.
  if (!game().platform.package.exists(level_file_name(number))) number = 1;

  // A broken level falls back to level 1, which is not tried twice when it was the broken one.
  const bool is_loaded = load_level(number) || (number != 1 && load_level(1));
  if (!is_loaded) return give_up_.set(1);
  place_hud(game());
  add_car_.set(2);
}

bool TerrainController::load_level(int number) {
  const std::string file = level_file_name(number);
  dlog(game(), "load map " + file);
  // Set before loading, so the field names the next level even after a failure: if 7 is broken it
  // becomes 8, then 2 through the fallback to level 1.
  race_fields(game()).race_cur_map = number + 1;
  try {
    map_spawn_from_buffer_file(*this, file);
    return true;
  } catch (const LevelError& error) {
    dlog(game(), "broken level " + file + ": " + error.what());
    return false;
  }
}

void TerrainController::give_up() const {
  fade_to_room(game(), rm_select_mini_game);
}

void TerrainController::add_car() {
  race_fields(game()).car_active(game(), car_start, -3);
  add_background_.set(1);
}

void TerrainController::add_background() {
  build_race_background(game(), depth);
  last_screen_.reset();
}

void TerrainController::on_key_press(Key key) {
  if (key == Key::r) world().restart_room();
}

void TerrainController::on_draw_end(Renderer& renderer) {
  if (!is_drawing_world(game())) renderer.draw_stretched(last_screen_, world().camera());
}

}  // namespace moss
