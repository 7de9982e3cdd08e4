/*
 * Lists the decor of the pet's home as constant tables: each kind has its place, depth, skeleton,
 * settings key, sounds and traits, and a cycle of states. The lookups at the end hand out
 * references and pointers into these tables, which live as long as the program. Those addresses
 * matter: the next state is found by stepping on from the current one in memory, and the soil
 * counts its state's place in its cycle. The order of the rows in a cycle is therefore part of the
 * behaviour.
 */
#include "pet_home/decor/catalogue.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace moss {
namespace {

// Makes the last field readable in the rows that set it; the other rows keep that field's default.
constexpr bool idle_once = true;

// The kitchen.

constexpr DecorState oven[] = {
    {"oven_cook_1", "change"}, {"oven_cook_2", "change"}, {"oven_cook_3", "change"},
    {"oven_cook_4", "change"}, {"oven_cook_5", "change"},
};
// Openings and closings take turns, and the even number of rows keeps that up where the cycle
// wraps: "action_4" closes and "action_1" opens again. A single row added or taken out would put
// two of a kind next to each other.
constexpr DecorState left_stones[] = {
    {"action_1", "open_1"},
    {"action_2", "close_1"},
    {"action_3", "open_1"},
    {"action_4", "close_1"},
};
// The numbers go on from those of the left stones because both sets take their animations from one
// skeleton, stones_file.
constexpr DecorState right_stones[] = {
    {"action_5", "open_1"},  {"action_6", "close_1"}, {"action_7", "open_2"},
    {"action_8", "close_2"}, {"action_9", "open_2"},  {"action_10", "close_2"},
};
// Curtain and Curtain2 share this cycle but not their skeleton, so each of the two skeletons needs
// all four animations. Their settings keys differ, which keeps the two apart in the user data.
constexpr DecorState curtain[] = {
    {"curtains_close_1", "change"},
    {"curtains_close_2", "change"},
    {"curtains_open_1", "change"},
    {"curtains_open_2", "change"},
};
// With two rows, the state after either one is the other.
constexpr DecorState blender[] = {
    {"blender_dance_start", "blender_dance", "blender_dance_idle"},
    {"blender_dance_action", "blender_action"},
};
constexpr DecorState pot[] = {
    {"pot_lid_1", "pot_lid_1"},
    {"pot_lid_2", "pot_lid_2", "pot_lid_2_idle"},
    {"pot_lid_3", "pot_lid_3", "pot_lid_3_idle"},
    {"pot_lid_4", "pot_lid_4", "pot_lid_4_idle"},
};
constexpr DecorState sauces[] = {
    {"sauses_move_1", "move"},
    {"sauses_move_2", "move"},
    {"sauses_move_3", "move"},
    {"sauses_move_4", "jump"},
};
// Sixteen animations share six sounds. The name "front_food", used by three rows, becomes
// "snd_plates_front_food.ogg" through the kind's stem.
constexpr DecorState plates[] = {
    {"plates_jump_1", "jump"},        {"plates_jump_2", "fly"},         {"plates_jump_3", "jump"},
    {"plates_jump_4", "jump"},        {"plates_jump_5", "front"},       {"plates_jump_6", "front"},
    {"plates_jump_7", "front"},       {"plates_jump_8", "back"},        {"plates_jump_9", "back"},
    {"plates_jump_10", "back"},       {"plates_jump_11", "front_food"}, {"plates_jump_12", "back_food"},
    {"plates_jump_13", "front_food"}, {"plates_jump_14", "back_food"},  {"plates_jump_15", "front_food"},
    {"plates_jump_16", "back_food"},
};
// The kinds Flower, Flowerbath and Flowerbed have the same sound stem, so "moving" is one file for
// all three.
constexpr DecorState window_flower[] = {
    {"flover_window_moving_up_3", "moving"},
    {"flover_window_moving_up_4", "moving"},
    {"flover_window_moving_down_3", "moving"},
    {"flover_window_moving_down_4", "moving"},
};
// The numbers of the idles do not follow those of the actions: "action_5" goes with "idle_3" and
// "action_6" with "idle_4". The pairs must be written out and cannot be derived.
constexpr DecorState window[] = {
    {"action_1"},
    {"action_2"},
    {"action_3"},
    {"action_4", "rain", "idle_1", idle_once},
    {"action_5", "", "idle_3", idle_once},
    {"action_6", "snow", "idle_4", idle_once},
    {"action_7"},
};

// The bathroom.

constexpr DecorState bath_flower[] = {
    {"flover_bath_moving_down_1", "moving"},
    {"flover_bath_moving_down_2", "moving"},
    {"flover_bath_moving_up_1", "moving"},
    {"flover_bath_moving_up_2", "moving"},
};
// Tying and untying take turns, also from the last row back to the first, so the rows have to stay
// even in number.
constexpr DecorState towel_bow[] = {
    {"towel_bow_1", "tie"},
    {"towel_bow_2", "untie"},
    {"towel_bow_3", "tie"},
    {"towel_bow_4", "untie"},
};
constexpr DecorState towel_ghost[] = {
    {"towel_ghost_1", "soar"},      {"towel_ghost_2", "change_1"}, {"towel_ghost_3", "change_1"},
    {"towel_ghost_4", "change_2"},  {"towel_ghost_5", "change_2"}, {"towel_ghost_6", "change_2"},
    {"towel_ghost_7", "change_2"},  {"towel_ghost_8", "change_2"}, {"towel_ghost_9", "change_2"},
    {"towel_ghost_10", "change_2"},
};
// The bedroom's carpet has the same sound stem, so a change to the "tighten" or "jump" sound is
// heard on both carpets.
constexpr DecorState bath_carpet[] = {
    {"action_1", "tighten"}, {"action_2", "tighten"}, {"action_3", "jump"},
    {"action_4", "jump"},    {"action_5", "tighten"}, {"action_6", "tighten"},
};
// Two rows share "curtains_open_idle_1", so an idle does not tell which state the decor is in. The
// lookup by name goes by the first column, which has no repeats within a cycle.
constexpr DecorState tap[] = {
    {"curtains_open_1", "open_1", "curtains_open_idle_1", idle_once},
    {"curtains_open_2", "open_2", "curtains_open_idle_2", idle_once},
    {"curtains_open_3", "", "curtains_open_idle_1"},
    {"curtains_close", "close"},
};
constexpr DecorState soap[] = {
    {"bubble_soap_1", "bubble"},
    {"bubble_soap_2", "bubble"},
    {"bubble_soap_3", "bubble"},
    {"bubble_soap_4", "bubble"},
};

// The bedroom.

constexpr DecorState books[] = {
    {"books_jump_1", "jump"},       {"books_jump_2", "fly"},        {"books_jump_3_0", "take"},
    {"books_jump_g_4_0", "scroll"}, {"books_jump_g_4_1", "scroll"}, {"books_jump_g_4_2", "scroll"},
    {"books_jump_g_4_3", "put"},    {"books_jump_3_1", "take"},     {"books_jump_p_4_0", "scroll"},
    {"books_jump_p_4_1", "scroll"}, {"books_jump_p_4_2", "scroll"}, {"books_jump_p_4_3", "put"},
    {"books_jump_3_2", "take"},     {"books_jump_y_4_0", "scroll"}, {"books_jump_y_4_1", "scroll"},
    {"books_jump_y_4_2", "scroll"}, {"books_jump_y_4_3", "put"},    {"books_jump_3_3", "take"},
    {"books_jump_o_4_0", "scroll"}, {"books_jump_o_4_1", "scroll"}, {"books_jump_o_4_2", "scroll"},
    {"books_jump_o_4_3", "put"},
};
constexpr DecorState christmas_tree[] = {
    {"action_1", "change"}, {"action_2", "change"},  {"action_3", "change"}, {"action_4", "change"},
    {"action_5", "change"}, {"action_6", "change"},  {"action_7", "change"}, {"action_8", "change"},
    {"action_9", "change"}, {"action_10", "change"},
};
// Each "down" row is followed by the "up" row of the same flower, so a flower that bends down
// rises in the next state. The three "down" names stand again in the soil's table, and the match
// between the two is what spills soil. A name changed in one table only would end the spilling for
// that flower.
constexpr DecorState flowerbed[] = {
    {"flower_long_moving_1", "moving"},
    {"flower_long_moving_2", "moving"},
    {"flower_long_moving_3", "moving"},
    {"flower_long_moving_4", "moving"},
    {"flower_1_down", "down"},
    {"flower_1_up", "up"},
    {"flower_2_down", "down"},
    {"flower_2_up", "up"},
    {"flower_3_down", "down"},
    {"flower_3_up", "up"},
    {"flower_4", "new"},
};
constexpr DecorState radio[] = {
    {"radio_dance_start", "radio_dance_start", "radio_dance_idle", idle_once},
    {"radio_dance_action_1", "radio_dance_action_1", "radio_dance_idle_2", idle_once},
    {"radio_dance_action_2", "radio_dance_action_2", "radio_dance_idle_3", idle_once},
    {"radio_dance_finish", "radio_dance_finish"},
};
// The rows count, not the numbers in the names: after "action_3" comes "action_6", and "action_4"
// closes the cycle.
constexpr DecorState bedroom_carpet[] = {
    {"action_1", "tighten"}, {"action_2", "tighten"}, {"action_3", "jump"},
    {"action_6", "jump"},    {"action_5", "tighten"}, {"action_4", "tighten"},
};
/// The soil's states are those in which the flowerbed spills it.
constexpr DecorState spills[] = {
    {"flower_1_down", "pour_out"},
    {"flower_2_down", "pour_out"},
    {"flower_3_down", "pour_out"},
};

// The game room.

constexpr DecorState blue_bag[] = {
    {"blue_0", "jump"},   {"blue_1", "change"}, {"blue_2", "change"},
    {"blue_3", "change"}, {"blue_4", "change"},
};
// Both bags use one skeleton, and the prefix of the animation names keeps their states apart in
// it.
constexpr DecorState green_bag[] = {
    {"green_0", "jump"},   {"green_1", "change"}, {"green_2", "change"},
    {"green_3", "change"}, {"green_4", "change"},
};

// Skeletons that several decor share.
constexpr std::string_view stones_file = "rooms/kitchen/stones.json";
// The pot, the sauces, the plates and the flower at the window all draw on this skeleton, so the
// animation names of their four cycles must not clash.
constexpr std::string_view kitchen_file = "rooms/kitchen/kitchen.json";
constexpr std::string_view bathroom_file = "rooms/bathrom/bathroom_yellow.json";
constexpr std::string_view bags_file = "rooms/gameroom/bags.json";

// clang-format off
constexpr DecorKind catalogue[] = {
    // name, place, depth, skeleton, key, sound stem, cycle, traits
    {"Bake", {3839, 349}, 99, "rooms/kitchen/oven_bake_yellow.json", "bake", "bake", oven},
    {"Stones", {3698, 350}, 100, stones_file, "stones", "stones", left_stones},
    {"Stones2", {4003, 350}, 100, stones_file, "stones2", "stones", right_stones},
    {"Curtain", {3098, 144}, 610, "rooms/kitchen/shtorka_l.json", "shtorka_1", "curtain", curtain},
    {"Curtain2", {3098, 144}, 611, "rooms/kitchen/shtorka_r.json", "shtorka_2", "curtain", curtain},
    {"Blender", {3696, 234}, 100, "rooms/kitchen/blender_yellow.json", "blender", "", blender,
     {.rule = DecorRule::blender, .skin_key_suffix = "_inner_skin"}},
    {"Pot", {3867, 242}, 100, kitchen_file, "pot", "", pot},
    {"Sauses", {3971, 161}, 101, kitchen_file, "sauses", "sauses", sauces, {.rule = DecorRule::sauces}},
    {"Plates", {4008, 246}, 99, kitchen_file, "plates", "plates", plates},
    {"Flower", {2992, 223}, 660, kitchen_file, "flower_window", "flower", window_flower},
    {"Window", {3092, 178}, 661, "rooms/kitchen/window.json", "window", "window", window,
     {.rule = DecorRule::window}},
    {"Flowerbath", {5046, 184}, 401, bathroom_file, "flover_bath", "flower", bath_flower,
     {.rearm_steps = 10}},
    {"Towelbow", {4840, 289}, 402, bathroom_file, "towel_bow", "towelbow", towel_bow},
    {"Towelghost", {5448, 550}, 100, bathroom_file, "towel_ghost", "towelghost", towel_ghost,
     {.wash_lead = 2}},
    {"CarpetBath", {4991, 487}, 399, "rooms/bathrom/carpet_bathroom.json", "bath_carpet", "carpet",
     bath_carpet},
    {"Cran", {5405, 241}, 101, bathroom_file, "cran", "cran", tap, {.wash_lead = 1}},
    {"Bubblesoap", {5056, 184}, 99, bathroom_file, "bubble_soap", "bubblesoap", soap},
    {"Books", {880, 200}, 98, "rooms/badroom/books.json", "books", "books", books},
    {"Xmas", {1165, 305}, 101, "rooms/badroom/xmas/christmas_tree.json", "xmas_tree", "xmas", christmas_tree,
     {.rule = DecorRule::christmas_tree, .default_skin = "", .scale = 0.8}},
    {"Flowerbed", {1133, 350}, 100, "rooms/badroom/bedroom.json", "flower_bed", "flower", flowerbed,
     {.rule = DecorRule::flowerbed}},
    {"Radio", {520, 288}, 99, "rooms/badroom/radio_nana.json", "radio", "", radio,
     {.default_skin = "yellowm"}},
    {"Carpet", {388, 480}, 401, "rooms/badroom/carpet_bedroom.json", "carpet", "carpet", bedroom_carpet,
     {.default_skin = "classik"}},
    {"Ground", {1120, 359}, 98, "rooms/badroom/ground.json", "ground_anim_spawned", "ground", spills,
     {.rule = DecorRule::soil, .default_skin = ""}},
    {"Bag1", {2215, 315}, 401, bags_file, "bag1", "bag", blue_bag},
    {"Bag2", {2660, 340}, 401, bags_file, "bag2", "bag", green_bag, {.rearm_steps = 10}},
};
// clang-format on

}  // namespace

// For the blender this gives "blender_inner_skin". The key is built on the settings key, so
// renaming that one also loses sight of a skin saved under the old name.
std::string DecorKind::skin_key() const {
  return fmt::format("{}{}", settings_key, traits.skin_key_suffix);
}

// The stem "bake" and the name "change" give "sfx/int_objs/snd_bake_change.ogg". Without a stem
// its underscore goes too, so the states of such a kind have to spell out the whole name after
// "snd_".
std::string DecorKind::sound_file(std::string_view snd_name) const {
  return fmt::format("sfx/int_objs/snd_{}{}{}.ogg", snd_stem, snd_stem.empty() ? "" : "_", snd_name);
}

// Searches this kind's cycle only, because names repeat between kinds: "action_1" is a state of
// the window, the left stones and both carpets, among others. Null is an ordinary answer, and the
// flowerbed relies on it to tell which of its states spill no soil.
const DecorState* DecorKind::find_state(std::string_view animation) const {
  const auto found = std::ranges::find(cycle, animation, &DecorState::animation);
  return found == cycle.end() ? nullptr : &*found;
}

// The state must be an element of this very cycle, not a copy: the end is recognised by address,
// and the next state is the neighbour in memory. After the last state comes the first, so
// "action_4" of the left stones leads to "action_1".
const DecorState& DecorKind::state_after(const DecorState& state) const {
  return &state == &cycle.back() ? cycle.front() : *std::next(&state);
}

// A view of the table itself, without a copy, so kinds reached through it have the same addresses
// as those that decor_kind returns.
std::span<const DecorKind> decor_catalogue() {
  return catalogue;
}

// The name must be one from the table's first column, spelled exactly so, such as "Ground". Unlike
// find_state, this has no null to return for an unknown name.
const DecorKind& decor_kind(std::string_view name) {
  return *std::ranges::find(catalogue, name, &DecorKind::name);
}

}  // namespace moss
