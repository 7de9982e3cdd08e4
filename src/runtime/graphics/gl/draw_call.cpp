/*
 * Works out which pixels a draw call can change and whether two calls share their setup, so that
 * one frame can be compared with the last.
 */
#include "runtime/graphics/gl/draw_call.hpp"

#include <algorithm>

#include <glm/common.hpp>

namespace moss {
namespace {

template <class T>
bool is_same_thing(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
  // Compares ownership rather than addresses, which still works once the object is gone and cannot
  // mistake a new one at the same address for it.
  return !a.owner_before(b) && !b.owner_before(a);
}

bool have_same_values(const std::shared_ptr<const UniformValues>& a,
                      const std::shared_ptr<const UniformValues>& b) {
  return a == b || (a && b && *a == *b);
}

}  // namespace

Rect whole_pixels(const Rect& area) {
  return {std::floor(area.left), std::floor(area.top), std::ceil(area.right), std::ceil(area.bottom)};
}

// A drawing that lands on 10.2 to 20.5 reaches from 9 to 22, before cropping. If the shader moves
// vertices, the whole port counts.
Rect DrawCall::reach() const {
  const Rect whole = Rect::at({0, 0}, target_size);
  if (clear_color) return whole;
  Rect area = port;
  if (!moves_vertices) {
    const Rect drawn = mesh ? mesh->bounds : bounds_of(vertices);
    // A pixel more all round, for what rounding may add.
    area = whole_pixels(Transform::between(view, port).apply(drawn)).grown(1).cropped(port);
  }
  return area.cropped(clip.value_or(whole)).cropped(whole);
}

// Vertices and texture versions are left out, for the caller to compare.
bool DrawCall::is_set_up_as(const DrawCall& other) const {
  const auto same_texture = [](const TextureUse& a, const TextureUse& b) {
    return is_same_thing(a.identity, b.identity) && a.sampling == b.sampling;
  };
  return port == other.port && view == other.view && clip == other.clip && clear_color == other.clear_color &&
         blend == other.blend && program == other.program && shaded == other.shaded &&
         have_same_values(uniforms, other.uniforms) && moves_vertices == other.moves_vertices &&
         std::equal(textures.begin(), textures.end(), other.textures.begin(), same_texture) &&
         primitive == other.primitive && is_same_thing(mesh_identity, other.mesh_identity);
}

// The identities stay, so the call can still be compared afterwards.
void DrawCall::let_go() {
  for (TextureUse& use : textures) use.texture.reset();
  mesh.reset();
}

}  // namespace moss
