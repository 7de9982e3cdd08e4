/*
 * Names the rooms as inline constants of type RoomId, so that room changes and comparisons share
 * one spelling. Each constant's identifier is the same as the string inside it. room_goto_ext
 * takes one as its target, and compares the current room with rm_free_res to tell the first half
 * of a freeing change from the second.
 */
#pragma once

#include "runtime/world/room.hpp"

namespace moss {

inline constexpr RoomId rm_start{"rm_start"};
/// The empty room through which a freeing room change passes.
inline constexpr RoomId rm_free_res{"rm_free_res"};
/// Shows one dialog alone.
inline constexpr RoomId rm_dlg{"rm_dlg"};
inline constexpr RoomId rm_reward{"rm_reward"};

inline constexpr RoomId rm_age_input{"rm_age_input"};
inline constexpr RoomId rm_menu{"rm_menu"};
/// The settings.
inline constexpr RoomId rm_rc{"rm_rc"};
inline constexpr RoomId rm_language{"rm_language"};
inline constexpr RoomId rm_select_mini_game{"rm_select_mini_game"};

inline constexpr RoomId rm_hatching{"rm_hatching"};
// Globals::rm_paint_back starts out as this room.
inline constexpr RoomId rm_house{"rm_house"};
inline constexpr RoomId rm_house_kitchen{"rm_house_kitchen"};
inline constexpr RoomId rm_house_fridge{"rm_house_fridge"};

inline constexpr RoomId rm_race{"rm_race"};
inline constexpr RoomId rm_pause{"rm_pause"};

inline constexpr RoomId rm_painting{"rm_painting"};
inline constexpr RoomId rm_painting_gallery{"rm_painting_gallery"};

inline constexpr RoomId rm_dev_menu{"rm_dev_menu"};
inline constexpr RoomId rm_test_room{"rm_test_room"};
inline constexpr RoomId rm_house_kitchen_dev{"rm_house_kitchen_dev"};

}  // namespace moss
