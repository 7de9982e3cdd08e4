#pragma once

#include <optional>
#include <string_view>

#include "pet_home/house/furniture.hpp"
#include "pet_home/needs/needs.hpp"
#include "platform/vec2.hpp"

namespace moss {

class Game;

/// One of the tutorial's five lessons: one need, served on one piece of furniture.
struct CharTutorialStep {
  std::string_view name;        ///< In the names of its tuning values and analytics events.
  std::string_view checkpoint;  ///< The user-data flag that is set once it is done.
  CharStatus status;
  NeedKind need;
  Furniture target;
  Vec2 hand_end;
};

bool is_done(const Game& game, const CharTutorialStep& step);

/// These give null when there is no such step.
const CharTutorialStep* open_step(const Game& game);
const CharTutorialStep* step_teaching(CharStatus status);
const CharTutorialStep* step_before(const CharTutorialStep& step);
const CharTutorialStep* step_after(const CharTutorialStep& step);

}  // namespace moss
