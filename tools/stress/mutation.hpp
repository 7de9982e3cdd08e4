#pragma once

#include <string>

#include "stress/dice.hpp"

namespace moss {

/// One change that knows nothing of the format: bytes are flipped, lost, repeated or cut off.
void mutate_bytes(std::string& bytes, Dice& dice);

/// One change to a text such as JSON or CSV that mostly leaves it well-formed, so that it reaches the checks
/// behind the syntax: a number or a word gives way to an absurd one, or to another of the same text.
void mutate_words(std::string& text, Dice& dice);

}  // namespace moss
