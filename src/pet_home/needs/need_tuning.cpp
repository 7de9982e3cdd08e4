/*
 * Builds tuning keys from a need's own key and a suffix, such as "hunger_max", and gathers the
 * values into the tables that the needs' arithmetic works on.
 */
#include "pet_home/needs/need_tuning.hpp"

#include <string>

#include "core/data/tuning.hpp"

namespace moss {

double need_tuning(Game& game, NeedKind need, std::string_view suffix) {
  return sv_get(game, std::string(need_key(need)).append(suffix));
}

double need_max(Game& game, NeedKind need) {
  return need_tuning(game, need, "_max");
}

Needs need_maxima(Game& game) {
  Needs maxima;
  for (const NeedKind need : all_needs) maxima[need] = need_max(game, need);
  return maxima;
}

PerNeed<NeedRates> need_rates(Game& game) {
  PerNeed<NeedRates> rates;
  for (const NeedKind need : all_needs) {
    NeedRates& rate = rates[need];
    rate.max = need_max(game, need);
    rate.idle = need_tuning(game, need, "_modr_idle");
    rate.action = need_tuning(game, need, "_modr_action");
    // Boredom gets no play rate, since play is what serves it. Hunger is left without a served
    // rate, so time spent in the kitchen does not by itself change it.
    if (need == NeedKind::boredom) {
      rate.served = need_tuning(game, need, "_modr_nap_toy");
    } else {
      rate.play = need_tuning(game, need, "_modr_play");
      if (need != NeedKind::hunger) rate.served = need_tuning(game, need, "_modr_nap");
    }
  }
  return rates;
}

double new_start_value(Game& game, NeedKind need) {
  return char_new_start_val(game, need_key(need));
}

}  // namespace moss
