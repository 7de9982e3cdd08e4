/*
 * Keeps a mesh together with its primitive and texture, so one call draws it.
 */
#pragma once

#include "runtime/graphics/renderer.hpp"

namespace moss {

struct TexturedMesh {
  VertexBuffer vertices;
  Primitive primitive;
  SpritePtr texture;

  void draw(Renderer& renderer) const { renderer.draw(vertices, primitive, texture); }
};

}  // namespace moss
