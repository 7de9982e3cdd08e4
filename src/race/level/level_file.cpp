/*
 * Splits a level file into its JSON text and its vertex block, and copies vertices in and out of
 * that block by slices of bytes. The block is built first, because read_records checks the slices
 * named in the text against it.
 */
#include "race/level/level_file.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include <fmt/core.h>

#include "race/level/read_records.hpp"

namespace moss {

static_assert(std::endian::native == std::endian::little, "Level files are copied into numbers as they are.");

bool VertexBlob::holds(VertexSlice slice) const {
  // Subtracting from the size, after the offset has been checked, avoids the sum of offset and
  // size, which could wrap round to a small number.
  return slice.offset <= bytes_.size() && slice.size <= bytes_.size() - slice.offset &&
         slice.size % sizeof(Vertex) == 0;
}

std::vector<Vertex> VertexBlob::read(VertexSlice slice) const {
  if (slice.size == 0 || !holds(slice)) return {};
  std::vector<Vertex> vertices(slice.size / sizeof(Vertex));
  std::memcpy(vertices.data(), bytes_.data() + slice.offset, slice.size);
  return vertices;
}

VertexSlice VertexBlob::append(std::span<const Vertex> vertices) {
  // The offset is the block's size before the bytes are added, so the slice must be made first.
  const VertexSlice slice{vertices.size_bytes(), bytes_.size()};
  bytes_.append(reinterpret_cast<const char*>(vertices.data()), slice.size);
  return slice;
}

std::string level_file_name(int number) {
  return fmt::format("maps/map_{:02}_buffer.txt", number);
}

LevelFile read_level(std::string_view bytes) {
  if (bytes.size() < LevelFile::header_size) throw LevelError("it is shorter than its header");
  std::uint64_t length = 0;
  std::memcpy(&length, bytes.data(), sizeof length);
  bytes.remove_prefix(LevelFile::header_size);
  // The header is already cut off here. In a file of 1000 bytes with a length of 300, the text is
  // bytes 64 to 363 and the block is the remaining 636.
  if (length > bytes.size()) throw LevelError("it is shorter than its header says");

  LevelFile level{.vertices = VertexBlob(std::string(bytes.substr(length)))};
  level.data = read_records(bytes.substr(0, length), level.vertices);
  return level;
}

}  // namespace moss
