#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "stress/journal.hpp"

namespace moss {

/// One attempt to break the game. All that it does follows from its seed.
struct Trial {
  std::uint64_t seed;
  std::filesystem::path folder;  ///< Empty, and its own.
  const Journal& journal;
};

/// Trials with consecutive seeds.
struct Round {
  std::string name;
  std::uint64_t first_seed = 1;
  int trials = 10;
};

/// Runs each trial in its own process, and prints every failure with its seed and last inputs, and then the
/// tally. True when all have passed.
bool run_round(const Round& round, const std::function<void(const Trial&)>& attempt);

}  // namespace moss
