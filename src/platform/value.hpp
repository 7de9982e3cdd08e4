#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace moss {

/// What stored maps and messages hold: a number or a text.
using Value = std::variant<double, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// None when the key is missing or holds the other kind.
std::optional<double> find_number(const ValueMap& map, std::string_view key);
std::optional<std::string> find_text(const ValueMap& map, std::string_view key);

/// A whole number is written without a decimal point, any other as briefly as reads back the same.
std::string to_text(double number);
std::string to_text(const Value& value);

/// The finite number that the whole text, less blanks around it, spells.
std::optional<double> parse_number(std::string_view text);

/// Rounds toward zero; a number that an int cannot hold gives the nearest that it can, and NaN gives 0.
int to_int(double number);

}  // namespace moss
