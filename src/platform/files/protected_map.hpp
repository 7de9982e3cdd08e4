#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value.hpp"

namespace moss {

/// A map as bytes that show when they have been damaged or edited. Whole numbers are little-endian.
///
///     file  = "MOSS", version (1 byte), entries, CRC-32 of all before it (4 bytes)
///     entry = text, then either "n" and an IEEE 754 double (8 bytes) or "t" and a text
///     text  = length (4 bytes), bytes
std::string encode_protected_map(const ValueMap& map);

/// None unless the bytes are exactly one intact map of this version.
std::optional<ValueMap> decode_protected_map(std::string_view bytes);

}  // namespace moss
