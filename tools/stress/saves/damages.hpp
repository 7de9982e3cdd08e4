#pragma once

#include <span>
#include <string>
#include <string_view>

#include "stress/dice.hpp"
#include "stress/saves/stored_files.hpp"

namespace moss {

/// One way to spoil a stored file.
struct Damage {
  std::string_view name;
  void (*inflict)(StoredFiles& files, const std::string& path, Dice& dice);
};

std::span<const Damage> damages();

}  // namespace moss
