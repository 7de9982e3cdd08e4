#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/graphics/draw_state.hpp"
#include "runtime/graphics/gl/frozen_mesh.hpp"
#include "runtime/graphics/gl/shader_program.hpp"
#include "runtime/graphics/gl/texture.hpp"
#include "runtime/graphics/vertex.hpp"

namespace moss {

enum class Sampling { smooth, nearest, repeating };

/// A texture as a draw call reads it.
struct TextureUse {
  static TextureUse of(const std::shared_ptr<Texture>& texture, Sampling sampling) {
    return {texture, sampling, texture, texture->version()};
  }

  std::shared_ptr<Texture> texture;  ///< Null for none, and once the call has let go.
  Sampling sampling = Sampling::smooth;
  std::weak_ptr<Texture> identity;  ///< Tells the texture apart from any other, also once it has gone.
  std::uint64_t version = 0;        ///< Its version when the call was made.
};

/// One call to the driver with all that it needs, so that it can be made at once or later, and compared with
/// the call in the same place of another frame.
struct DrawCall {
  std::shared_ptr<Texture> target;  ///< Null for the window.
  Size target_size{0, 0};
  Rect port;  ///< Pixels from the target's top left.
  Rect view;
  std::optional<Rect> clip;  ///< Pixels from the target's top left.

  /// Set for a clear, which fills the whole target, whatever its clip, and draws nothing else.
  std::optional<std::array<float, 4>> clear_color;

  Blend blend = Blend::normal;
  const ShaderProgram* program = nullptr;
  bool shaded = false;  ///< By a shader of the game's, which may read its textures anywhere.
  std::shared_ptr<const UniformValues> uniforms;
  bool moves_vertices = false;
  std::array<TextureUse, 3> textures;  ///< Unit 0 is `s_texture`.

  Primitive primitive = Primitive::triangle_list;
  std::vector<Vertex> vertices;            ///< Room units.
  std::shared_ptr<const FrozenMesh> mesh;  ///< In place of the vertices; null once the call has let go.
  std::weak_ptr<const FrozenMesh> mesh_identity;

  /// The pixels of the target that the call may change.
  Rect reach() const;
  /// Whether it is made as `other` is, into the same area, with the same textures: their pixels and the
  /// vertices may differ.
  bool is_set_up_as(const DrawCall& other) const;
  /// Lets go of the textures and the mesh, which are needed no longer than the call is made.
  void let_go();
};

/// In pixels, grown out to whole ones.
Rect whole_pixels(const Rect& area);

}  // namespace moss
