#pragma once

#include <map>
#include <string>

#include "runtime/graphics/sprite.hpp"
#include "runtime/graphics/text.hpp"

namespace moss {

/// The sprites of short texts drawn lately.
class TextCache {
 public:
  explicit TextCache(TextRenderer& renderer) : renderer_(renderer) {}

  /// Has its origin at the top left, and lasts until the next call.
  const Sprite& sprite(std::string_view text, double size);

 private:
  TextRenderer& renderer_;
  std::map<double, std::map<std::string, Sprite, std::less<>>> by_size_;
  int count_ = 0;
};

}  // namespace moss
