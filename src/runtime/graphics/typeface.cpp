/*
 * Measures and writes single lines of UTF-8 text with SDL_ttf, using two fonts. split() cuts a
 * line into runs of one font each, and both width() and write() go through it, so the pen moves
 * just as far as was measured. Fonts are opened and resized by sized() at the moment they are
 * needed.
 */
#include "runtime/graphics/typeface.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <fmt/format.h>

namespace moss {
namespace {

constexpr std::string_view main_font = "fonts/main.ttf";
constexpr std::string_view fallback_font = "fonts/fallback.ttf";

struct Character {
  char32_t code = 0;
  std::string_view bytes;
};

/// Takes one UTF-8 character off a text that is not empty.
Character take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones of the first byte tell the length: none for ASCII, otherwise 2 to 4. For C3
  // A9 there are two, so the code starts as 3 and becomes 3 << 6 | 0x29 = 0xE9.
  const int marker_bits = std::countl_one(lead);
  Character character{.code = lead & (0x7FU >> marker_bits),
                      .bytes = text.substr(0, std::clamp(marker_bits, 1, 4))};
  for (const char byte : character.bytes.substr(1)) character.code = character.code << 6 | (byte & 0x3F);
  text.remove_prefix(character.bytes.size());
  return character;
}

int width_in(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

/// `glyphs` holds one byte of coverage a pixel.
void stamp(const SDL_Surface& glyphs, Size corner, Image& image) {
  // Both loops visit only pixels inside the image: with a corner at -3 they start at 3.
  for (int y = std::max(0, -corner.y); y < std::min(glyphs.h, image.size.y - corner.y); ++y) {
    // Rows are `pitch` bytes apart, which can be more than the width.
    const std::uint8_t* coverage = static_cast<const std::uint8_t*>(glyphs.pixels) + y * glyphs.pitch;
    for (int x = std::max(0, -corner.x); x < std::min(glyphs.w, image.size.x - corner.x); ++x) {
      std::uint8_t* pixel = &image.bytes[image.offset(corner + Size{x, y})];
      // All bytes of a pixel are equal, so the first one tells what is there. Keeping the larger
      // value lets overlapping glyphs and the shifted copies of heavy text merge without erasing
      // each other.
      std::fill_n(pixel, bytes_per_pixel, std::max(*pixel, coverage[x]));
    }
  }
}

}  // namespace

Typeface::Typeface(const Package& package)
    : main_{main_font, package.locate(main_font)}, fallback_{fallback_font, package.locate(fallback_font)} {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
}

Typeface::~Typeface() {
  // Fonts have to be closed before the library is shut down.
  TTF_CloseFont(main_.handle);
  TTF_CloseFont(fallback_.handle);
  TTF_Quit();
}

int Typeface::width(std::string_view line) {
  int total = 0;
  for (const Run& run : split(line)) total += width_in(run.font, run.text);
  return total;
}

void Typeface::write(std::string_view line, Size pen, Image& image) {
  for (const Run& run : split(line)) {
    // White on black gives one byte a pixel, from 0 for the ground to 255 for full coverage, as
    // stamp() expects.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
        TTF_RenderUTF8_Shaded(run.font, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    // The pen is on the baseline, and the run's ascent leads up to the top of its surface. A run
    // that cannot be rendered leaves a gap of its width.
    if (glyphs) stamp(*glyphs, pen - Size{0, run.ascent}, image);
    pen.x += width_in(run.font, run.text);
  }
}

TTF_Font* Typeface::sized(Font& font) const {
  if (!font.handle) {
    if (font.file) font.handle = TTF_OpenFont(font.file->c_str(), em_);
    if (!font.handle) throw std::runtime_error(fmt::format("The font {} cannot be read.", font.name));
    TTF_SetFontHinting(font.handle, TTF_HINTING_NONE);  // Text is scaled when drawn, so no grid fits.
  }
  // The size may have changed since this font was last used, so each font keeps its own and is
  // reset only when it differs.
  if (font.em != em_) TTF_SetFontSize(font.handle, font.em = em_);
  return font.handle;
}

std::vector<Typeface::Run> Typeface::split(std::string_view line) {
  std::vector<Run> runs;
  while (!line.empty()) {
    const auto [code, bytes] = take_character(line);
    // The fallback is opened at the first character that the main font lacks, and is also used for
    // one that neither has.
    TTF_Font* font = sized(TTF_GlyphIsProvided32(sized(main_), code) ? main_ : fallback_);
    // Neighbouring characters of one font share a run. One foreign character in the middle of a
    // line makes three runs.
    if (runs.empty() || runs.back().font != font) runs.push_back({font, "", TTF_FontAscent(font)});
    int top = 0;
    TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, &top, nullptr);
    runs.back().text += bytes;
    // A glyph that rises above the font's ascent raises the run's: with an ascent of 44 and an
    // accent up to 47, write() goes up 47 from the baseline.
    runs.back().ascent = std::max(runs.back().ascent, top);
  }
  return runs;
}

}  // namespace moss
