#include "app/room_table.hpp"

#include "app/start.hpp"
#include "coloring/frames/paint_picture.hpp"
#include "coloring/screen/coloring_control.hpp"
#include "core/dialogs/dlg.hpp"
#include "pet_home/fridge/fridge_room.hpp"
#include "pet_home/hatching/hatching_room.hpp"
#include "pet_home/house/house_room.hpp"
#include "pet_home/kitchen/kitchen_room.hpp"
#include "race/flow/terrain_controller.hpp"
#include "shell/dev/dev_rooms.hpp"
#include "shell/gates/age_input_window.hpp"
#include "shell/menu/main_menu.hpp"
#include "shell/settings/language_screen.hpp"

namespace moss {
namespace {

struct RoomEntry {
  RoomId id;
  /// Runs after the view has been fitted. Null for a room that starts empty.
  void (*build)(Game&) = nullptr;
  double width = ref_width;
};

/// The frames belong to the colouring game, of which the house knows nothing.
void build_house_with_frames(Game& game) {
  build_house(game);
  hang_wall_frames(game);
}

constexpr RoomEntry room_table[]{
    {rm_start, [](Game& game) { instance_create<Start>(game, screen_centre); }},
    {rm_free_res},
    {rm_dlg, [](Game& game) { ins_dlg(game, game.globals.rm_dlg_name); }},
    {rm_reward},

    // Menus.
    {rm_age_input, build_age_gate},
    {rm_menu, build_main_menu},
    {rm_rc, [](Game& game) { ins_dlg(game, "settings"); }},
    {rm_language, build_language_screen},
    {rm_select_mini_game, [](Game& game) { ins_dlg(game, "mini_games"); }},

    // The house.
    {rm_house, build_house_with_frames, 5800},

    // Its single screens.
    {rm_hatching, build_hatching},
    {rm_house_kitchen, build_kitchen},
    {rm_house_fridge, build_fridge},

    // The race.
    {rm_race, build_race_room},
    {rm_pause},

    // Colouring.
    {rm_painting, build_coloring_screen},
    {rm_painting_gallery, [](Game& game) { ins_dlg(game, "paint_galery"); }},

    // For the developers.
    {rm_dev_menu, build_dev_menu},
    {rm_test_room, build_test_room},
    {rm_house_kitchen_dev, build_dev_kitchen},
};

}  // namespace

void define_rooms(Game& game) {
  for (const RoomEntry& room : room_table) {
    game.world.define_room({room.id, {room.width, ref_height}, [&game, &room] {
                              setup_view(game);
                              if (room.build) room.build(game);
                            }});
  }
}

}  // namespace moss
