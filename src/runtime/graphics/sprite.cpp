/*
 * Builds sprites from a lazy source, an image, a texture or a skeleton with parts. The first three
 * describe themselves in info_ and leave the pixels to pixels_; a skeleton has only its parts, to
 * which decode_ahead() passes the call on.
 */
#include "runtime/graphics/sprite.hpp"

#include <glm/common.hpp>

#include "runtime/graphics/gl/texture.hpp"
#include "runtime/graphics/sprite_pixels.hpp"

namespace moss {
namespace {

PictureInfo describe(Size pixels, double density, const Rect& bounds) {
  return {.pixels = pixels,
          .density = density,
          .bounds = Rect::at(bounds.top_left() / density, bounds.size() / density)};
}

PictureInfo describe(const Image& image, double density) {
  const Rect whole = Rect::at({0, 0}, image.size);
  // An image without a visible pixel is bounded by its whole area.
  return describe(image.size, density, visible_bounds(image, whole).value_or(whole));
}

}  // namespace

Sprite::Sprite(const PictureInfo& info, std::function<std::optional<Image>()> fetch_pixels)
    : info_(info), pixels_(std::make_unique<SpritePixels>(info, std::move(fetch_pixels))) {}

Sprite::Sprite(Image image, double density)
    : info_(describe(image, density)),
      pixels_(std::make_unique<SpritePixels>(info_, [image = std::move(image)] { return image; })) {}

Sprite::Sprite(const std::shared_ptr<Texture>& texture, double density)
    : info_(describe(texture->size(), density, Rect::at({0, 0}, texture->size()))),
      pixels_(std::make_unique<SpritePixels>(texture)) {}

Sprite::Sprite(std::shared_ptr<const Skeleton> skeleton, std::vector<SpritePtr> parts)
    : skeleton_(std::move(skeleton)), parts_(std::move(parts)) {}

Sprite::~Sprite() = default;

void Sprite::decode_ahead(BackgroundWork& work) const {
  if (pixels_) pixels_->decode_ahead(work);
  for (const SpritePtr& part : parts_) part->decode_ahead(work);
}

bool Sprite::covers(Vec2 point, int frame) const {
  // Rounding down keeps points just outside the frame outside: -0.3 becomes -1, where cutting off
  // the fraction would give pixel 0. A skeleton covers nothing.
  return pixels_ && pixels_->covers(glm::floor((point + origin()) * density()), frame);
}

}  // namespace moss
