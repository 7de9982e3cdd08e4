#pragma once

#include <array>
#include <string>
#include <vector>

namespace moss::synth {

/// How the mouth is held and what sounds in it.
struct Mouth {
  std::array<double, 3> formants{};  ///< The resonances, in Hz, that tell one vowel from another.
  double voice = 0;
  double breath = 0;
  double hiss = 0;
  double hiss_frequency = 4000;
};

/// A stretch of speech in which the mouth aims at one position.
struct Phone {
  Mouth mouth;
  double beats = 0;  ///< Its length, of which a vowel has 1.
};

/// How gibberish words are spoken, letter by letter, with a little gap between the words.
std::vector<Phone> pronounce(const std::vector<std::string>& words);

}  // namespace moss::synth
