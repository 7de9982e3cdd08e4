/*
 * Writes a map of numbers and texts as bytes and reads them back. Encoding appends each entry and
 * then a checksum of everything before it. Decoding verifies that checksum before it looks at the
 * rest, then takes entries off the front of a shrinking view until nothing is left. An empty map
 * takes 9 bytes: 5 of signature and 4 of checksum.
 */
#include "platform/files/protected_map.hpp"

#include <array>
#include <bit>
#include <cstdint>

namespace moss {
namespace {

constexpr std::string_view signature = "MOSS\x01";
constexpr std::string_view number_tag = "n";
constexpr std::string_view text_tag = "t";

// Entry n is what eight shifts make of the byte n, with the polynomial mixed in whenever a 1 falls
// out. Byte 128 loses its 1 only at the eighth shift, so its entry is the polynomial itself.
constexpr auto crc_table = [] {
  constexpr std::uint32_t polynomial = 0xEDB88320;
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = byte;
    for (int bit = 0; bit < 8; ++bit) table[byte] = (table[byte] >> 1) ^ ((table[byte] & 1) * polynomial);
  }
  return table;
}();

std::uint32_t checksum(std::string_view bytes) {
  std::uint32_t crc = ~0U;
  for (const unsigned char byte : bytes) crc = crc_table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

template <typename Whole>
void append_whole(std::string& bytes, Whole whole) {
  // The lowest byte goes first on any machine: 258 in four bytes is 2, 1, 0, 0.
  for (std::size_t place = 0; place < sizeof whole; ++place) bytes += static_cast<char>(whole >> (8 * place));
}

void append_text(std::string& bytes, std::string_view text) {
  append_whole<std::uint32_t>(bytes, text.size());
  bytes += text;
}

// Each `take` consumes the front of `rest`, and gives none when that is too short.

std::optional<std::string_view> take(std::string_view& rest, std::size_t count) {
  if (count > rest.size()) return std::nullopt;
  const std::string_view front = rest.substr(0, count);
  rest.remove_prefix(count);
  return front;
}

template <typename Whole>
std::optional<Whole> take_whole(std::string_view& rest) {
  const auto bytes = take(rest, sizeof(Whole));
  if (!bytes) return std::nullopt;
  Whole whole = 0;
  for (std::size_t place = 0; place < sizeof whole; ++place) {
    // Without the unsigned step, a byte from 0x80 up could turn negative and fill the higher
    // places with ones.
    whole |= Whole{static_cast<unsigned char>((*bytes)[place])} << (8 * place);
  }
  return whole;
}

std::optional<std::string_view> take_text(std::string_view& rest) {
  const auto length = take_whole<std::uint32_t>(rest);
  return length ? take(rest, *length) : std::nullopt;
}

std::optional<Value> take_value(std::string_view& rest) {
  const auto tag = take(rest, 1);
  if (tag == number_tag) {
    if (const auto bits = take_whole<std::uint64_t>(rest)) return std::bit_cast<double>(*bits);
  } else if (tag == text_tag) {
    if (const auto text = take_text(rest)) return std::string(*text);
  }
  return std::nullopt;
}

}  // namespace

std::string encode_protected_map(const ValueMap& map) {
  std::string bytes(signature);
  for (const auto& [key, value] : map) {
    append_text(bytes, key);
    if (const auto* number = std::get_if<double>(&value)) {
      bytes += number_tag;
      append_whole(bytes, std::bit_cast<std::uint64_t>(*number));
    } else {
      bytes += text_tag;
      append_text(bytes, std::get<std::string>(value));
    }
  }
  // The checksum is computed before the append starts to change `bytes`.
  append_whole(bytes, checksum(bytes));
  return bytes;
}

std::optional<ValueMap> decode_protected_map(std::string_view bytes) {
  // With fewer than four bytes the subtraction below would wrap round.
  if (bytes.size() < sizeof(std::uint32_t)) return std::nullopt;
  std::string_view rest = bytes.substr(0, bytes.size() - sizeof(std::uint32_t));
  std::string_view seal = bytes.substr(rest.size());
  if (take_whole<std::uint32_t>(seal) != checksum(rest)) return std::nullopt;
  if (take(rest, signature.size()) != signature) return std::nullopt;

  ValueMap map;
  while (!rest.empty()) {
    const auto key = take_text(rest);
    const auto value = take_value(rest);
    if (!key || !value) return std::nullopt;
    map.emplace_hint(map.end(), *key, *value);
  }
  return map;
}

}  // namespace moss
