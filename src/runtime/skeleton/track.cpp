/*
 * Works out the value of one track at a frame. value_at() takes a wave if there is one, and
 * otherwise finds the two keys around the frame and lets eased() shape the way between them. An
 * empty result means that the track says nothing there.
 */
#include "runtime/skeleton/track.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/math/geometry.hpp"

namespace moss {
namespace {

constexpr double full_turn = 2 * std::numbers::pi;

double overshoot(double time) {
  constexpr double pull = 1.7;  // Goes a tenth too far.
  const double left = 1 - time;
  return 1 + left * left * (pull - (pull + 1) * left);
}

/// A fall and three hops, each half as long as the one before.
double bounce(double time) {
  // The fall takes 1 unit of time and the hops 1, 0.5 and 0.25, so time is stretched to 2.75
  // units.
  constexpr double falls_in_all = 1 + 1 + 0.5 + 0.25;
  double t = time * falls_in_all;
  if (t < 1) return t * t;
  t -= 1;
  for (const double hop : {1.0, 0.5, 0.25}) {
    // Touches 1 at both ends of a hop; the first dips to 0.75 halfway.
    if (t < hop) return 1 - t * (hop - t);
    t -= hop;
  }
  return 1;
}

double spring(double time) {
  constexpr double swings = 2.5;
  constexpr double damping = 4;
  // The factor 1 - time brings the swinging to rest at exactly 1.
  return 1 - (1 - time) * std::exp(-damping * time) * std::cos(full_turn * swings * time);
}

}  // namespace

double eased(Ease ease, double time) {
  switch (ease) {
    case Ease::smooth: return time * time * (3 - 2 * time);
    case Ease::linear: return time;
    case Ease::in: return time * time;
    case Ease::out: return time * (2 - time);
    case Ease::back: return overshoot(time);
    case Ease::bounce: return bounce(time);
    case Ease::spring: return spring(time);
    case Ease::step: break;
  }
  return time < 1 ? 0 : 1;
}

std::optional<double> Track::value_at(double frame) const {
  if (wave) {
    return start.value_or(0) + wave->amplitude * std::sin(full_turn * (frame - wave->delay) / wave->period);
  }
  if (keys.empty()) return start;
  // With the last key at 20, frame 45 reads as 5 and frame 20 as 0. That key must lie after frame
  // 0.
  if (repeats) frame = std::fmod(frame, keys.back().frame);

  // Finds the first key after the frame, which needs the keys sorted by frame.
  const auto next = std::partition_point(keys.begin(), keys.end(),
                                         [frame](const Key& key) { return at_most(key.frame, frame); });
  if (next == keys.end()) return keys.back().value;
  if (next == keys.begin() && !start) return std::nullopt;

  // Before the first key, the start value acts as a key at frame 0.
  const Key last = next == keys.begin() ? Key{0, start.value_or(0)} : *std::prev(next);
  const double time = std::max(0.0, (frame - last.frame) / (next->frame - last.frame));
  return approach(last.value, next->value, eased(next->ease, time));
}

}  // namespace moss
