#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "stress/journal.hpp"

namespace moss {

class Game;

/// Counts where play has been: the steps, and each entry into a room, a dialog, a pet's status or a touch of
/// an object.
class Coverage {
 public:
  explicit Coverage(const Journal& journal) : journal_(journal) {}
  Coverage(const Coverage&) = delete;
  Coverage& operator=(const Coverage&) = delete;
  ~Coverage();

  /// After each step.
  void observe(const Game& game);

 private:
  /// Counts those that were not there a step ago.
  void count_new(std::string_view heading, std::set<std::string> present);

  const Journal& journal_;
  std::map<std::string_view, std::set<std::string>> previous_;
  int steps_ = 0;
  int drawn_steps_ = 0;
};

}  // namespace moss
