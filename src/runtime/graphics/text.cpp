/*
 * Breaks a text into lines and either measures them or writes them into an image. measure() and
 * render() each build a short-lived Block, whose constructor sets the size of the shared typeface
 * before it measures any line, so both get the same breaks. Line widths are in pixels, while the
 * layout's sizes are in units.
 */
#include "runtime/graphics/text.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "runtime/graphics/typeface.hpp"

namespace moss {
namespace {

// Shares of the line height. The first two just leave room for the accents of capitals and for descenders.
constexpr double em_share = 0.76;
constexpr double baseline_share = 0.815;
constexpr double heavy_share = 0.025;
constexpr double underline_top_share = 0.88;
constexpr double underline_share = 0.055;

/// A text broken into lines and measured in pixels.
class Block {
 public:
  Block(std::string_view text, const TextRenderer::Layout& layout, Typeface& typeface)
      : layout_(layout), typeface_(typeface) {
    typeface_.set_size(std::max(1, pixels(em_share)));
    // `<=` lets an empty text, or one that ends in a line break, have an empty last line: "a\n"
    // gives two lines.
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      std::string_view paragraph = text.substr(start, end - start);
      if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
      add_paragraph(paragraph);
      start = end + 1;
    }
  }

  /// In whole units.
  Vec2 size() const {
    int widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    // Rounds up so that the widest line still fits: 101 pixels at a density of 2 are 50.5 units
    // and become 51.
    return glm::max(glm::ceil(Vec2{widest / layout_.density, layout_.size * lines_.size()}), 1.0);
  }

  Image render() const {
    Image image = Image::blank(glm::max(Size(glm::round(size() * layout_.density)), 1));
    int row = 0;
    for (const Line& line : lines_) {
      // Each row is rounded from the top of the image, so rounding errors do not add up from line
      // to line.
      const Size corner{has(text_style::align_centre) ? (image.size.x - line.width) / 2 : 0, pixels(row++)};
      // Heavy text is written again one pixel further right each time. A thickening of 2 makes
      // three copies.
      for (int shift = 0; shift <= thickening(); ++shift)
        typeface_.write(line.text, corner + Size{shift, pixels(baseline_share)}, image);
      if (has(text_style::underline)) underline(corner, line.width, image);
    }
    return image;
  }

 private:
  // The text is a view into the caller's string. The width includes the thickening.
  struct Line {
    std::string_view text;
    int width = 0;
  };

  // Cannot test for align_left, which is 0; left is what remains without align_centre.
  bool has(int style) const { return (layout_.style & style) != 0; }
  int pixels(double lines) const {
    // For example, the em at size 30 and density 2 is 0.76 * 60 = 45.6, so 46 pixels.
    return static_cast<int>(std::lround(lines * layout_.size * layout_.density));
  }
  int thickening() const { return has(text_style::heavy) ? std::max(1, pixels(heavy_share)) : 0; }
  Line measured(std::string_view text) const { return {text, typeface_.width(text) + thickening()}; }

  void add_paragraph(std::string_view rest) {
    // The body runs at least once, so that an empty paragraph still takes up a line.
    do {
      lines_.push_back(layout_.wrap_width > 0 ? longest_fitting_start(rest) : measured(rest));
      // Spaces at a break are dropped. If nothing else is left, the search finds no position and
      // min() removes the whole rest.
      rest.remove_prefix(std::min(rest.find_first_not_of(' ', lines_.back().text.size()), rest.size()));
    } while (!rest.empty());
  }

  /// As many whole words as fit the wrap width, and at least one.
  Line longest_fitting_start(std::string_view text) const {
    const auto with_next_word = [&](std::size_t from) {
      // Measures the whole start again, not just the added word. In "one two three", 3 leads past
      // the space to "one two".
      return measured(text.substr(0, text.find(' ', text.find_first_not_of(' ', from))));
    };
    // The first word is taken without a test, so each line makes progress even when the word is
    // too wide.
    Line line = with_next_word(0);
    while (line.text.size() < text.size()) {
      const Line longer = with_next_word(line.text.size());
      if (longer.width > std::floor(layout_.wrap_width) * layout_.density) break;
      line = longer;
    }
    return line;
  }

  void underline(Size corner, int width, Image& image) const {
    const Size start = glm::max(corner, 0) + Size{0, pixels(underline_top_share)};
    // At least one pixel thick and cut off at the image's edge, as the loop below writes without
    // further checks. At size 30 and density 2 it covers rows 53 to 55.
    const Size end = glm::min(start + Size{width, std::max(1, pixels(underline_share))}, image.size);
    for (int y = start.y; y < end.y; ++y)
      std::fill_n(&image.bytes[image.offset({start.x, y})], (end.x - start.x) * bytes_per_pixel, 255);
  }

  // Both are references and the lines are views, so a block must not outlive its constructor's
  // arguments.
  const TextRenderer::Layout& layout_;
  Typeface& typeface_;
  std::vector<Line> lines_;
};

}  // namespace

TextRenderer::TextRenderer(const Package& package) : typeface_(std::make_unique<Typeface>(package)) {}

TextRenderer::~TextRenderer() = default;

Vec2 TextRenderer::measure(std::string_view text, const Layout& layout) {
  return Block(text, layout, *typeface_).size();
}

Image TextRenderer::render(std::string_view text, const Layout& layout) {
  return Block(text, layout, *typeface_).render();
}

}  // namespace moss
