#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <SDL_ttf.h>

#include "platform/package.hpp"
#include "runtime/graphics/image.hpp"

namespace moss {

/// Single lines of text in the game's font, and in a second font for glyphs that the first lacks. Each font
/// is opened once, when first needed, and serves every size. Lengths are in pixels.
class Typeface {
 public:
  explicit Typeface(const Package& package);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  void set_size(int em) { em_ = em; }

  int width(std::string_view line);
  /// Writes in white, from `pen` on the baseline. What falls outside the image is lost.
  void write(std::string_view line, Size pen, Image& image);

 private:
  struct Font {
    std::string_view name;
    std::optional<std::filesystem::path> file;
    TTF_Font* handle = nullptr;
    int em = 0;
  };

  /// A stretch of a line that one font can write.
  struct Run {
    TTF_Font* font = nullptr;
    std::string text;
    int ascent = 0;  ///< From the baseline up to the top of its rendering.
  };

  TTF_Font* sized(Font& font) const;
  std::vector<Run> split(std::string_view line);

  Font main_;
  Font fallback_;
  int em_ = 1;
};

}  // namespace moss
