/*
 * Spoils a text in place, either byte by byte or by whole words that keep most of its structure.
 * Both ways take every choice from the caller's Dice, so the same dice and text give the same
 * damage. The word mutations first find a Span and then replace it; a Span holds positions, and is
 * good only until the text changes.
 */
#include "stress/mutation.hpp"

#include <cctype>
#include <string_view>

namespace moss {
namespace {

struct Span {
  std::size_t start = 0;
  std::size_t size = 0;
};

// The dot and the minus belong to words, so "-0.5" is one. The parameter is unsigned because
// isalnum is undefined for negative values.
bool is_in_word(unsigned char byte) {
  return std::isalnum(byte) || byte == '_' || byte == '.' || byte == '-';
}

/// The word at or after a random place; empty at the end of the text.
Span any_word(std::string_view text, Dice& dice) {
  // In "a: idle", place 1 moves forward to 3 and place 5 moves back to 3; both give the word
  // "idle".
  std::size_t start = dice.below(text.size());
  while (start < text.size() && !is_in_word(text[start])) ++start;
  while (start > 0 && is_in_word(text[start - 1])) --start;
  std::size_t end = start;
  while (end < text.size() && is_in_word(text[end])) ++end;
  return {start, end - start};
}

/// The word with its quotes, or the whole of the innermost list or object around it.
Span widened(std::string_view text, Span word) {
  const std::size_t end = word.start + word.size;
  if (word.start > 0 && end < text.size() && text[word.start - 1] == '"' && text[end] == '"') {
    return {word.start - 1, word.size + 2};
  }
  // In {"a": [1, 2]} the word 2 widens to [1, 2]. With a bracket missing on either side, the word
  // stays as it is.
  const std::size_t open = text.find_last_of("[{", word.start);
  const std::size_t close = text.find_first_of("]}", end);
  return open < close && close != std::string_view::npos ? Span{open, close - open + 1} : word;
}

// Texts rather than numbers, so that they can say what a double cannot hold, such as 1e999.
const char* absurd_number(Dice& dice) {
  return dice.choose({"0", "-1", "-0", "0.5", "1e-320", "255", "65536", "2147483647", "-2147483649", "1e18",
                      "18446744073709551615", "1e38", "1e308", "-1e308", "1e999", "nan", "inf"});
}

const char* other_kind(Dice& dice) {
  return dice.choose(
      {"null", "true", "0", "\"\"", "\"../..\"", "[]", "[[]]", "[0]", "[\"\"]", "{}", "{\"\":{}}"});
}

}  // namespace

void mutate_bytes(std::string& bytes, Dice& dice) {
  const std::size_t place = dice.below(bytes.size());
  const std::size_t length = 1 + dice.below(dice.choose({1, 8, 200}));
  // An empty string can only be inserted into, as other cases need an existing byte.
  switch (bytes.empty() ? 0 : dice.integer(0, 5)) {
    case 0:
      bytes.insert(place, dice.one_in(50) ? 100'000 : length, dice.choose({'\0', '\xFF', '[', '"', '9'}));
      break;
    case 1: bytes[place] = static_cast<char>(bytes[place] ^ (1 << dice.integer(0, 7))); break;
    case 2: bytes[place] = static_cast<char>(dice.integer(0, 255)); break;
    // A length beyond the end erases just what is left.
    case 3: bytes.erase(place, length); break;
    case 4: bytes.insert(place, bytes.substr(dice.below(bytes.size()), length)); break;
    default: bytes.resize(place);
  }
}

void mutate_words(std::string& text, Dice& dice) {
  Span word = any_word(text, dice);
  std::string replacement;
  // Two times in five a number, two in five another word of the same text, and one in five a value
  // of another kind.
  switch (dice.integer(0, 4)) {
    case 0:
    case 1: replacement = absurd_number(dice); break;
    case 2:
    case 3: {
      const Span other = any_word(text, dice);
      replacement = text.substr(other.start, other.size);
      break;
    }
    default: word = widened(text, word); replacement = other_kind(dice);
  }
  // An empty word at the end of the text makes this an append.
  text.replace(word.start, word.size, replacement);
}

}  // namespace moss
