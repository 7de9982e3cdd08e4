#pragma once

#include <stdexcept>

namespace moss {

/// A reason why the game cannot start, as one sentence for whoever started it.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace moss
