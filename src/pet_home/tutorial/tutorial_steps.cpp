/*
 * Holds the lessons in the order they are taught and answers which one is open, which belongs to a
 * status and which are its neighbours. Progress is not kept here but read from the checkpoint
 * flags in the user data on each call.
 */
#include "pet_home/tutorial/tutorial_steps.hpp"

#include "core/game.hpp"

namespace moss {
namespace {

// clang-format off
constexpr std::array<CharTutorialStep, 5> steps{{
    {"hunger_1", "tutor_checkpoint_1_food",   CharStatus::in_kitchen, NeedKind::hunger,    Furniture::table,  {3090, 384}},
    {"toilet",   "tutor_checkpoint_2_toilet", CharStatus::toilet,     NeedKind::toilet,    Furniture::toilet, {4605, 342}},
    {"skate",    "tutor_checkpoint_3_skate",  CharStatus::skate,      NeedKind::boredom,   Furniture::skate,  {2106, 451}},
    {"wash",     "tutor_checkpoint_4_wash",   CharStatus::wash,       NeedKind::dirt,      Furniture::bath,   {5197, 358}},
    {"sleep",    "tutor_checkpoint_5_sleep",  CharStatus::sleep,      NeedKind::tiredness, Furniture::bed,    {546, 327}},
}};
// clang-format on

}  // namespace

bool is_done(const Game& game, const CharTutorialStep& step) {
  return ud_get_bol(game, step.checkpoint);
}

const CharTutorialStep* open_step(const Game& game) {
  // The flag for the whole tutorial wins over the checkpoints: once it is set, no step is open
  // even if one of them is missing.
  if (is_tutor_compl(game)) return nullptr;
  for (const CharTutorialStep& step : steps) {
    if (!is_done(game, step)) return &step;
  }
  return nullptr;
}

const CharTutorialStep* step_teaching(CharStatus status) {
  for (const CharTutorialStep& step : steps) {
    if (step.status == status) return &step;
  }
  return nullptr;
}

const CharTutorialStep* step_before(const CharTutorialStep& step) {
  // Compares addresses, so the argument must be an element of the table and not a copy.
  return &step == &steps.front() ? nullptr : &step - 1;
}

const CharTutorialStep* step_after(const CharTutorialStep& step) {
  return &step == &steps.back() ? nullptr : &step + 1;
}

}  // namespace moss
