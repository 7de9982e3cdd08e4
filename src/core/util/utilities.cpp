/*
 * Helpers for splitting text, reading numbers from loose text and drawing random numbers without
 * repeats.
 */
#include "core/util/utilities.hpp"

#include <cstdlib>

namespace moss {

std::vector<std::string> str_split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    // Without a further separator, find gives npos, and min turns that into the rest of the text.
    // "a,,b" gives "a" and "b".
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

double safe_real(std::string_view text) {
  std::string kept;
  bool sign_allowed = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      kept += c;
      sign_allowed = true;
    } else if (sign_allowed && equals_to_oneof(c, '+', '-', '.', 'e')) {
      if (c != 'e' || i > 0) kept += c;
      sign_allowed = false;
    }
  }
  // "$1,200.50" is kept as "1200.50" and gives 1200.5; an empty rest gives 0.
  return std::strtod(kept.c_str(), nullptr);
}

int irandom_ex_(Random& random, int n, std::span<const int> excluded) {
  while (true) {
    const int drawn = random.integer(0, n);
    if (array_find(excluded, drawn) < 0) return drawn;
  }
}

std::vector<int> irandom_arr(Random& random, int low, int high, int count) {
  std::vector<int> numbers;
  while (std::ssize(numbers) < count) numbers.push_back(irandom_ex_(random, high - low, numbers));
  // For 5 to 8 the draws run from 0 to 3. Shifting them only now keeps the exclusions comparable
  // with new draws.
  for (int& number : numbers) number += low;
  return numbers;
}

}  // namespace moss
