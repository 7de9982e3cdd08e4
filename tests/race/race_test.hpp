#pragma once

#include "core/dialogs/dlg.hpp"
#include "core/dialogs/dlg_btn.hpp"
#include "race/car/car_character.hpp"
#include "race/flow/race_start_timer.hpp"
#include "race/flow/terrain_controller.hpp"
#include "race/hud/life_controller.hpp"
#include "race/race_fields.hpp"
#include "race/race_views.hpp"
#include "race/spawn/map_spawn.hpp"
#include "support/game_test.hpp"

namespace moss {

/// Races on the shipped levels, or on a course that the test lays out.
class RaceTest : public GameTest {
 public:
  static constexpr double ground_y = car_start.y + 1;
  /// Far enough from the start for the car to be cruising.
  static constexpr double cruising_x = 9000;

  /// The room has just started.
  void enter_race(int level = 1) {
    launch_bare();
    race_fields(game()).race_cur_map = level;
    world().go_to(rm_race);
    step();
  }

  /// Swaps the level for these records on level ground, and waits out the countdown.
  void race_over(LevelData course, double ground_end = 100000) {
    enter_race();
    world().destroy_all<LevelPiece>();
    course.grounds.push_back(solid_ground({{0, ground_y}, {ground_end, ground_y}}));
    spawn(std::move(course));
    wait_for_go();
  }
  void race_on(std::vector<ObjectRecord> objects = {}) { race_over({.objects = std::move(objects)}); }

  void spawn(LevelData records) {
    map_spawn_from_data(the<TerrainController>(), std::make_shared<LevelData>(std::move(records)), {0, 0});
  }

  static GroundRecord solid_ground(std::vector<Vec2> line) {
    GroundRecord ground;
    ground.spr_tex_name = "spr_ground_meadow";
    ground.phy_act = ground.phy_roads = true;
    ground.roads.push_back({.spr_tex_name = "spr_edge_meadow", .points = std::move(line)});
    return ground;
  }

  /// "lava" gives an "obj_sp_lava".
  static ObjectRecord object(const std::string& kind, double x, double height = 40) {
    ObjectRecord record;
    record.obj_index = "obj_sp_" + kind;
    place_record(record, {}, {x, ground_y - height});
    return record;
  }

  void wait_for_go() {
    step_until([&] { return !world().exists<RaceStartTimer>(); });
  }
  void drive_to(double x, Caller caller = Caller::here()) {
    step_until([&] { return car().x >= x; }, patience, caller);
  }
  void tap_sky() { tap({screen_centre.x, 20}); }
  /// Where a point of the world really shows on the screen.
  Vec2 as_seen(Vec2 point) {
    return Transform::between(world_camera(world()), world().camera()).apply(point);
  }

  CarCharacter& car() { return the<CarCharacter>(); }
  double speed() { return car().body().speed().x; }
  int lives() { return the<LifeController>().lifes; }

  bool is_open(std::string_view dialog) { return is_dialog_open(game(), dialog); }
  void tap_dialog_button(std::string_view key) {
    tap_button(the<DlgBtn>([&](const DlgBtn& button) { return button.ind == key; }));
  }
};

}  // namespace moss
