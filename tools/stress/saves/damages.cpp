/*
 * Spoils one file of an in-memory set, by a method picked from a table. Some methods work on the
 * raw bytes; change_values decodes a protected map, swaps some values and encodes it again, so
 * that the damage gets past the decoding and reaches the code that uses the values. Random choices
 * come from the caller's dice, so a seed repeats them.
 */
#include "stress/saves/damages.hpp"

#include "platform/files/protected_map.hpp"
#include "stress/mutation.hpp"

namespace moss {
namespace {

void remove_file(StoredFiles& files, const std::string& path, Dice& /*dice*/) {
  files.erase(path);
}

void empty_file(StoredFiles& files, const std::string& path, Dice& /*dice*/) {
  files[path].clear();
}

void cut_short(StoredFiles& files, const std::string& path, Dice& dice) {
  files[path].resize(dice.below(files[path].size()));
}

void change_bytes(StoredFiles& files, const std::string& path, Dice& dice) {
  std::string& bytes = files[path];
  // An empty file has no byte to pick, so it gets one first.
  if (bytes.empty()) bytes = "?";
  for (int left = dice.choose({1, 4, 100}); left > 0; --left) {
    char& byte = bytes[dice.below(bytes.size())];
    // The mask is never 0, so each step alters its byte: 0x41 with mask 1 becomes 0x40.
    byte = static_cast<char>(byte ^ dice.integer(1, 255));
  }
}

/// Changes values of a protected map and leaves it well-formed. Any other file is treated as text.
template <Value (*Spoilt)(const Value&, Dice&)>
void change_values(StoredFiles& files, const std::string& path, Dice& dice) {
  std::optional<ValueMap> map = decode_protected_map(files[path]);
  if (!map) return mutate_words(files[path], dice);
  // With every value changed the game may refuse the whole file, and never use any of them.
  const int rarity = dice.choose({1, 2, 6});
  for (auto& [key, value] : *map) {
    if (dice.one_in(rarity)) value = Spoilt(value, dice);
  }
  files[path] = encode_protected_map(*map);
}

// A number becomes a string, even "7", which still looks like one; anything else becomes a number.
Value other_kind(const Value& value, Dice& dice) {
  return std::holds_alternative<double>(value) ? Value(dice.choose({"", "7", "x"})) : Value(dice.real(-2, 9));
}

Value absurd(const Value& value, Dice& dice) {
  if (std::holds_alternative<double>(value)) return dice.absurd_number();
  return dice.choose<std::string>({"", "../../x", "\xFF\xFE", "{}", "1e999<-5", std::string(5000, 'w')});
}

}  // namespace

std::span<const Damage> damages() {
  // Static, because the span returned refers to it after the call. Callers pick by index, so
  // reordering the entries changes what a seed does.
  static constexpr Damage all[]{{"missing", remove_file},
                                {"empty", empty_file},
                                {"cut_short", cut_short},
                                {"bytes_changed", change_bytes},
                                {"wrong_kinds", change_values<other_kind>},
                                {"absurd_values", change_values<absurd>}};
  return all;
}

}  // namespace moss
