#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "race/level/level_data.hpp"
#include "runtime/graphics/vertex.hpp"

namespace moss {

/// Says what is wrong with a level file.
struct LevelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The bytes of all the meshes of a level.
class VertexBlob {
 public:
  explicit VertexBlob(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }
  /// Whether the slice lies inside and is a whole number of vertices.
  bool holds(VertexSlice slice) const;
  /// Empty for a slice that it does not hold.
  std::vector<Vertex> read(VertexSlice slice) const;
  VertexSlice append(std::span<const Vertex> vertices);

 private:
  std::string bytes_;
};

/// On disk: the LevelHeader, which starts with the length of the JSON text, that text, and the vertex block.
struct LevelFile {
  static constexpr std::size_t header_size = 64;

  LevelData data;
  VertexBlob vertices;
};

/// "maps/map_01_buffer.txt" for 1.
std::string level_file_name(int number);

/// Trusts nothing: what it returns is safe to spawn. Throws LevelError.
LevelFile read_level(std::string_view bytes);

}  // namespace moss
