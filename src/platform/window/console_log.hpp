#pragma once

#include <iostream>

#include "platform/log.hpp"

namespace moss {

/// Writes to stderr, or nowhere.
class ConsoleLog final : public Log {
 public:
  explicit ConsoleLog(bool enabled) : enabled_(enabled) {}

  void write(std::string_view line) override {
    if (enabled_) std::cerr << line << '\n';
  }

 private:
  bool enabled_;
};

}  // namespace moss
