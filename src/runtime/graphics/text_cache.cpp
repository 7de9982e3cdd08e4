#include "runtime/graphics/text_cache.hpp"

#include <glm/common.hpp>

namespace moss {
namespace {

/// Well above what a screen shows at once, so starting afresh when it is reached is rare and cheap.
constexpr int capacity = 256;

}  // namespace

const Sprite& TextCache::sprite(std::string_view text, double size) {
  const auto& known = by_size_[size];
  if (const auto found = known.find(text); found != known.end()) return found->second;

  if (++count_ > capacity) {
    by_size_.clear();
    count_ = 1;
  }
  const TextRenderer::Layout layout{.size = size};
  const PictureInfo info{.pixels = glm::round(renderer_.measure(text, layout) * layout.density),
                         .density = layout.density};
  const auto render = [this, layout, text = std::string(text)] { return renderer_.render(text, layout); };
  return by_size_[size].try_emplace(std::string(text), info, render).first->second;
}

}  // namespace moss
