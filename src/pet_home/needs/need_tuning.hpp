#pragma once

#include <string_view>

#include "pet_home/needs/needs.hpp"

namespace moss {

class Game;

/// The tuning value named by the need's key and a suffix such as "_max".
double need_tuning(Game& game, NeedKind need, std::string_view suffix);

double need_max(Game& game, NeedKind need);
Needs need_maxima(Game& game);
PerNeed<NeedRates> need_rates(Game& game);

/// Draws the value at which a need starts again once it has been served.
double new_start_value(Game& game, NeedKind need);

}  // namespace moss
