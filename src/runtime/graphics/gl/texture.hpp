#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/graphics/gl/gl_object.hpp"
#include "runtime/graphics/image.hpp"
#include "runtime/math/geometry.hpp"

namespace moss {

/// Pixels that the driver holds, in rows from the top. Every method may change what is bound.
class Texture {
 public:
  /// Fully transparent.
  explicit Texture(Size size);
  /// `pixels` are in the driver's order of channels; without them the content is undefined.
  Texture(Size size, const void* pixels);
  ~Texture();
  /// Cuts an image, in the driver's order of channels, into `count` textures that stood side by side.
  static std::vector<std::shared_ptr<Texture>> from_strip(const Image& image, int count);
  static ChannelOrder channel_order();
  /// The bytes of the pixels of every texture alive, which a graphics driver holds for the game.
  static std::size_t bytes_alive();

  Size size() const { return size_; }
  GLuint name() const { return texture_.name(); }
  /// Counts the times that its pixels were drawn on: the same texture with the same version shows the same.
  std::uint64_t version() const { return version_; }

  /// What a redraw changed: from version `since` to `until`, only the pixels inside `areas`.
  struct Change {
    std::uint64_t since = 0;
    std::uint64_t until = 0;
    std::vector<Rect> areas;
  };
  void note(Change change) { last_change_ = std::move(change); }
  /// The change from `version` to now, when a redraw made it, and nothing else has drawn since.
  const Change* change_since(std::uint64_t version) const {
    const bool is_known = last_change_ && last_change_->since == version && last_change_->until == version_;
    return is_known ? &*last_change_ : nullptr;
  }

  /// Makes the texture the framebuffer for `use`: drawing, reading or both.
  void bind_framebuffer(GLenum use);
  /// Takes the pixels of `area` of another texture, in whole pixels from its top left, and puts them with
  /// their top left at `to`.
  void copy_from(Texture& from, const Rect& area, Vec2 to);
  /// What lies outside the texture reads as transparent.
  Image read(Size top_left, Size size);
  /// A copy at half the size, made when first asked for; later changes do not reach it.
  const std::shared_ptr<Texture>& halved();

 private:
  std::size_t bytes() const;

  Size size_;
  std::uint64_t version_ = 0;
  GlTexture texture_;
  std::optional<GlFramebuffer> framebuffer_;
  std::optional<Change> last_change_;
  std::shared_ptr<Texture> halved_;
};

/// The texture to sample where one pixel of the target spans `texels` of `full`: itself, or a smaller copy
/// once plain filtering would skip texels. Copies stand in for mipmaps, which software drivers sample slowly.
const std::shared_ptr<Texture>& level_for(const std::shared_ptr<Texture>& full, double texels);

}  // namespace moss
