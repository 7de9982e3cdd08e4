#pragma once

#include <memory>
#include <optional>

#include "runtime/graphics/gl/gl_object.hpp"
#include "runtime/graphics/image.hpp"

namespace moss {

/// Pixels that the driver holds, in rows from the top. Every method may change what is bound.
class Texture {
 public:
  /// Fully transparent.
  explicit Texture(Size size);
  /// `pixels` are in the driver's order of channels; without them the content is undefined.
  Texture(Size size, const void* pixels);
  /// Cuts an image, in the driver's order of channels, into `count` textures that stood side by side.
  static std::vector<std::shared_ptr<Texture>> from_strip(const Image& image, int count);
  static ChannelOrder channel_order();

  Size size() const { return size_; }
  GLuint name() const { return texture_.name(); }

  /// Makes the texture the framebuffer for `use`: drawing, reading or both.
  void bind_framebuffer(GLenum use);
  /// What lies outside the texture reads as transparent.
  Image read(Size top_left, Size size);
  /// A copy at half the size, made when first asked for; later changes do not reach it.
  const std::shared_ptr<Texture>& halved();

 private:
  Size size_;
  GlTexture texture_;
  std::optional<GlFramebuffer> framebuffer_;
  std::shared_ptr<Texture> halved_;
};

/// The texture to sample where one pixel of the target spans `texels` of `full`: itself, or a smaller copy
/// once plain filtering would skip texels. Copies stand in for mipmaps, which software drivers sample slowly.
const std::shared_ptr<Texture>& level_for(const std::shared_ptr<Texture>& full, double texels);

}  // namespace moss
