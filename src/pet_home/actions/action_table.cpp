/*
 * Holds the fixed data of the pet's actions and finds an action by the status it gives the pet.
 * The tables are constants that live as long as the program, so the running action can be kept as
 * a plain pointer into them. The animation lists are spans over the arrays above the main table
 * and share that lifetime. PetActions takes an action's start animation first, then random picks
 * from its list, and its end animation once the need is served.
 */
#include "pet_home/actions/action_table.hpp"

namespace moss {
namespace {

// Only the stem of the name: the sleep's variant is appended before it plays, so variant 2 plays
// "sleep_process_idle2".
constexpr std::string_view sleeping[]{"sleep_process_idle"};
// The first of these is also the wash's start animation, so a random pick can bring it back later.
constexpr std::string_view washing[]{"wash_process1", "wash_process2", "wash_process3"};
constexpr std::string_view on_the_toilet[]{"wc_process1", "wc_process2"};
constexpr std::string_view actions_batut[]{
    "batut_process_happy_1",     "batut_process_jump_4",  "batut_process_jump_5", "batut_process_jump_6",
    "batut_process_leg_split_7", "batut_process_relax_3", "batut_process_scare_2"};
// The start animation, "ball_process_1", is left out, so no random pick repeats it. A resume that
// finds it noted does not find it here and falls back to the start animation, which is the same
// one.
constexpr std::string_view on_the_ball[]{"ball_process_2", "ball_process_3", "ball_process_4",
                                         "ball_process_5"};
constexpr std::string_view in_the_pool[]{"pool_process2", "pool_process3"};
constexpr std::string_view skating[]{"skate_process_2", "skate_process_3", "skate_process_4",
                                     "skate_process_5"};

// clang-format off
constexpr PetAction actions[]{
    {.status = CharStatus::sleep, .serves = NeedKind::tiredness, .name = "action_sleep", .prize = "sleep_prize",
     .place = {610, 334}, .reward_pos = {557, 444},
     .start_animation = "sleep_process", .process_animations = sleeping, .end_animation = "sleep_wakeup"},

    {.status = CharStatus::wash, .serves = NeedKind::dirt, .name = "action_wash", .prize = "wash_prize",
     .place = {5211, 477}, .reward_pos = {5189, 461}, .camera_x_on_resume = 4600,
     .start_animation = "wash_process1", .process_animations = washing, .end_animation = "wash_success",
     .remembers_animation = false},

    {.status = CharStatus::toilet, .serves = NeedKind::toilet, .name = "action_toilet", .prize = "toilet_prize",
     .place = {4610, 350}, .reward_pos = {4609, 466}, .camera_x_on_resume = 4100,
     .start_animation = "wc_process2", .process_animations = on_the_toilet, .end_animation = "wc_success"},

    {.status = CharStatus::trampoline, .serves = NeedKind::boredom, .name = "action_trampoline",
     .prize = "boredom_prize",
     .place = {2425, 488}, .scale = 0.8, .reward_pos = {2647, 267}, .camera_x_on_resume = 1920, .x_after = 2624,
     .start_animation = "batut_start_process", .process_animations = actions_batut, .end_animation = "batut_end",
     .remembers_animation = false},

    {.status = CharStatus::big_ball, .serves = NeedKind::boredom, .name = "action_big_ball",
     .prize = "boredom_prize",
     .place = {1824, 382}, .reward_pos = {1953, 301}, .camera_x_on_resume = 1330,
     .start_animation = "ball_process_1", .process_animations = on_the_ball, .end_animation = "ball_end",
     .resumes_its_end = true},

    {.status = CharStatus::pool, .serves = NeedKind::boredom, .name = "action_pool", .prize = "boredom_prize",
     .place = {1478, 382}, .reward_pos = {1685, 179}, .camera_x_on_resume = 978,
     .start_animation = "pool_process1", .process_animations = in_the_pool, .end_animation = "pool_end",
     .resumes_its_end = true},

    {.status = CharStatus::skate, .serves = NeedKind::boredom, .name = "action_skate", .prize = "boredom_prize",
     .place = {2112, 542}, .reward_pos = {2284, 278}, .camera_x_on_resume = 1620,
     .start_animation = "skate_process_1", .process_animations = skating, .end_animation = "skate_end"},
};
// clang-format on

}  // namespace

// A plain search from the top. Each status stands in one row only, so the order of the rows does
// not matter here.
const PetAction* find_action(CharStatus status) {
  for (const PetAction& action : actions) {
    if (action.status == status) return &action;
  }
  return nullptr;
}

}  // namespace moss
