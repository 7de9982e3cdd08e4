/*
 * Gives each surface a texture of at least 1 by 1: 0 by 40 becomes 1 by 40.
 */
#include "runtime/graphics/surface.hpp"

#include <glm/common.hpp>

#include "runtime/graphics/gl/texture.hpp"

namespace moss {

Surface::Surface(Size size) : texture_(std::make_shared<Texture>(glm::max(size, 1))) {}

Size Surface::size() const {
  return texture_->size();
}

}  // namespace moss
