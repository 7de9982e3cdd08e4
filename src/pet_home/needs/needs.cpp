/*
 * Works out which need a status serves, which need the pet wants, and what a stretch of time does
 * to them all. It keeps no state, so callers pass in the maxima and rates.
 */
#include "pet_home/needs/needs.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/math/geometry.hpp"

namespace moss {

std::optional<NeedKind> served_need(CharStatus status) {
  switch (status) {
    case CharStatus::in_kitchen: return NeedKind::hunger;
    case CharStatus::toilet: return NeedKind::toilet;
    case CharStatus::wash: return NeedKind::dirt;
    case CharStatus::sleep: return NeedKind::tiredness;
    case CharStatus::trampoline:
    case CharStatus::big_ball:
    case CharStatus::pool:
    case CharStatus::skate: return NeedKind::boredom;
    default: return std::nullopt;
  }
}

// Several needs may be full at once. The order of all_needs then decides, so hunger goes before
// boredom.
std::optional<NeedKind> wanted_need(const Needs& needs, const Needs& maxima) {
  for (const NeedKind need : all_needs) {
    if (at_least(needs[need], maxima[need])) return need;
  }
  return std::nullopt;
}

double changed_need(double need, double change, double max) {
  return std::round(std::max(std::min(need + change, max), 0.0));
}

Needs needs_after(Needs needs, CharStatus status, double seconds, const PerNeed<NeedRates>& rates) {
  const std::optional<NeedKind> served = served_need(status);
  for (const NeedKind need : all_needs) {
    const NeedRates& rate = rates[need];
    const auto apply = [&](double per_second) {
      needs[need] = changed_need(needs[need], per_second * seconds, rate.max);
    };
    if (need == served) {
      if (rate.served) apply(*rate.served);
      continue;
    }
    // Each rate is applied, limited and rounded on its own. At an action rate of 0.2 and an idle
    // rate of 0.1, 100 seconds of sleep take hunger from 10 to 30 and then to 40, if its maximum
    // allows.
    if (served) apply(served == NeedKind::boredom ? rate.play : rate.action);
    apply(rate.idle);
  }
  return needs;
}

}  // namespace moss
