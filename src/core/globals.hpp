#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/rooms/rooms.hpp"

namespace moss {

inline constexpr std::array<std::string_view, 12> food_array{"apple",  "banana",   "breakfast", "cake",
                                                             "cookie", "cupcake",  "ice_cream", "juice",
                                                             "kiwi",   "pancakes", "pizza",     "sandwich"};

/// The colouring pictures.
inline constexpr std::array<std::string_view, 7> coloring_lst{
    "anim_scene_fox", "anim_scene_balloon", "anim_scene_space", "dinosaurs",
    "dogs",           "lion_and_hog",       "submarine"};

/// The pet's needs as user data and tuning names spell them.
inline constexpr std::array<std::string_view, 5> need_keys{"hunger", "toilet", "dirt", "boredom",
                                                           "tiredness"};

/// The age gate is shown at most once in a run.
enum class AgeGate { not_requested, requested, shown };

/// What several parts of the game share for the length of a run, with its start values. What only one part
/// needs is in that part's own struct: see Game::fields.
struct Globals {
  bool ad = true;            ///< Advertising is on.
  bool remote_init = false;  ///< The remote configuration has answered with fetched values.
  bool xmas = false;         ///< The web date lies in the Christmas season.
  int os_cfg = 1;            ///< 0 on iOS.
  AgeGate show_age_window = AgeGate::not_requested;

  RoomId room_pre;    ///< The room left last, not counting rm_free_res.
  RoomId room_next_;  ///< The target of the latest room_goto_ext.
  std::string rm_dlg_name;

  std::string inst_status = "inst";  ///< "reinst" when an earlier version wrote the user data.
  std::string anal_shop_source = "null";
  std::string anal_captha_source = "null";
  bool anal_captha_close = true;  ///< The parental gate's exit event is still to be sent.
  bool anal_egg_bulo = false;     ///< The hatching was shown in this run.

  std::string daily_food_name = "ice_cream";

  std::string cur_coloring = "dogs";
  RoomId rm_paint_back = rm_house;
  int last_pic_house_tap = 1;  ///< The wall frame that opened the colouring screen; -1 for none.

  static constexpr double no_camera_position = -1000;
  /// Where the house camera goes at the next entry.
  double kartina_set_cam_pos = no_camera_position;

  bool dev_otladka_in_house = false;  ///< The house shows the needs as numbers.
};

}  // namespace moss
