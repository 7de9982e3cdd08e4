#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace moss {

/// In the order in which they claim the pet's want.
enum class NeedKind { hunger, toilet, dirt, tiredness, boredom };

inline constexpr std::array all_needs{NeedKind::hunger, NeedKind::toilet, NeedKind::dirt, NeedKind::tiredness,
                                      NeedKind::boredom};

/// One value for each need.
template <class T>
struct PerNeed {
  T hunger{};
  T toilet{};
  T dirt{};
  T tiredness{};
  T boredom{};

  constexpr T& operator[](NeedKind need) { return this->*member(need); }
  constexpr const T& operator[](NeedKind need) const { return this->*member(need); }
  friend bool operator==(const PerNeed&, const PerNeed&) = default;

 private:
  static constexpr T PerNeed::*member(NeedKind need) {
    return std::array{&PerNeed::hunger, &PerNeed::toilet, &PerNeed::dirt, &PerNeed::tiredness,
                      &PerNeed::boredom}[static_cast<std::size_t>(need)];
  }
};

/// From 0, fully served, to the need's maximum.
using Needs = PerNeed<double>;

/// Names the need in the state file, the tuning values and the user data.
constexpr std::string_view need_key(NeedKind need) {
  return PerNeed<std::string_view>{"hunger", "toilet", "dirt", "tiredness", "boredom"}[need];
}

/// The numbers are stored in the state file.
enum class CharStatus {
  idle = 0,
  walk_left = 1,
  walk_right = 2,
  held = 3,  ///< Also while it falls after a release.
  sleep = 4,
  trampoline = 5,
  big_ball = 6,
  pool = 7,
  skate = 8,
  in_kitchen = 9,
  wash = 10,
  toilet = 11,
};

constexpr bool is_idle_or_walking(CharStatus status) {
  return status <= CharStatus::walk_right;
}

/// The need that the pet sees to in this status.
std::optional<NeedKind> served_need(CharStatus status);

enum class CharWant { none = -1, hunger = 1, toilet = 2, wash = 3, sleep = 4, games = 5 };

/// The want that the need raises at its maximum.
constexpr CharWant want_for(NeedKind need) {
  return PerNeed<CharWant>{CharWant::hunger, CharWant::toilet, CharWant::wash, CharWant::sleep,
                           CharWant::games}[need];
}

/// The first need that has reached its maximum.
std::optional<NeedKind> wanted_need(const Needs& needs, const Needs& maxima);

/// How one need moves. Rates are changes a second.
struct NeedRates {
  double max = 0;
  double idle = 0;               ///< Whenever it is not being served.
  double action = 0;             ///< On top of that, while the pet eats, sleeps, washes or is on the toilet.
  double play = 0;               ///< On top of that, while the pet plays.
  std::optional<double> served;  ///< None for a need that time does not serve.
};

/// The need after a change: a whole number from 0 to its maximum.
double changed_need(double need, double change, double max);

/// The needs after so many seconds spent in one status.
Needs needs_after(Needs needs, CharStatus status, double seconds, const PerNeed<NeedRates>& rates);

}  // namespace moss
