#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace moss {

/// The ends between which a number is drawn.
struct Range {
  double low = 0;
  double high = 0;
};

/// The game's random numbers (SplitMix64). A seed gives the same run with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `low` to `high`, both included.
  int integer(int low, int high) {
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
  }

  double real(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
  }

  /// One element of a container that is not empty.
  template <class Container>
  const auto& pick(const Container& items) {
    return std::data(items)[integer(0, static_cast<int>(std::size(items)) - 1)];
  }

  template <class T>
  T choose(std::initializer_list<T> items) {
    return pick(items);
  }

  template <class Container>
  void shuffle(Container& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
      std::swap(items[i], items[integer(0, i)]);
  }

 private:
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace moss
