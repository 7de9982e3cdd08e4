/*
 * Renders short strings and checks the resulting pixels against the sizes that measuring gives.
 * The Text tests share a fixture whose renderer is built from the baked data package, so the
 * package has to be declared first. Images hold two pixels per unit of measured size, and several
 * expected numbers rest on that factor. The last test draws through the full renderer instead and
 * looks at the marked area.
 */
#include "runtime/graphics/drawing.hpp"

namespace moss {
namespace {

class Text : public testing::Test {
 protected:
  static Rect ink(const Image& image) { return visible_bounds(image, Rect::at({0, 0}, image.size)).value(); }

  Package package{POCKETMOSS_BAKED_DATA};
  TextRenderer text{package};
};

TEST_F(Text, IsRenderedAsLargeAsMeasuredWithRoomForEveryAccent) {
  for (const double size : {20, 38, 72}) {
    for (const int style : {4, 5, 6, 22}) {
      const Image image = text.render("İĞЙÉçgp", {.size = size, .style = style});
      EXPECT_EQ(Vec2(image.size), text.measure("İĞЙÉçgp", {.size = size, .style = style}) * 2.0);
      EXPECT_EQ(image.size.y, size * 2);
      // The empty lines above and below give accents and descenders space to spill into; an image
      // that cut them off would show less ink than this one.
      const Image with_room = text.render("\nİĞЙÉçgp\n", {.size = size, .style = style});
      EXPECT_NEAR(ink(image).height(), ink(with_room).height(), 1) << size;
    }
  }
}

TEST_F(Text, WrapsBetweenWordsAndAtLineBreaks) {
  const double two_words = text.measure("moss moss", {}).x;
  struct Case {
    std::string_view text;
    double wrap_width;
    Vec2 size;
  };
  // Exactly the width of two words still holds both, while one unit less leaves one word per line:
  // 3 * 30 = 90. A negative width does not wrap, a word wider than the limit stays whole, and
  // empty text still has the height of a line.
  for (const auto& [words, wrap_width, size] :
       {Case{"moss moss moss", two_words, {two_words, 60}},
        Case{"moss moss moss", two_words - 1, {text.measure("moss", {}).x, 90}},
        Case{"moss\n\nmoss moss", -5, {two_words, 90}},
        Case{"pocketmoss", 10, text.measure("pocketmoss", {})}, Case{"", 100, {1, 30}}})
    EXPECT_EQ(text.measure(words, {.wrap_width = wrap_width}), size) << words;
}

TEST_F(Text, StylesCentreUnderlineAndThicken) {
  const auto short_line = [&](int style) {
    const Image image = text.render("a long line\no", {.style = style});
    // Lines are 30 units high by default, so the second one starts at pixel row 30 * 2 = 60.
    return visible_bounds(image, Rect::at({0, 60}, image.size)).value();
  };
  const Rect plain = short_line(text_style::align_left);
  EXPECT_LT(plain.left, 6);
  EXPECT_NEAR(short_line(text_style::align_centre).centre().x, text.measure("a long line", {}).x, 2);
  EXPECT_GT(short_line(text_style::underline).bottom, plain.bottom + 3);
  EXPECT_GT(short_line(text_style::heavy).width(), plain.width());
}

TEST_F(Text, AGlyphThatTheFontLacksComesFromTheFallback) {
  // One font would show the same empty box for both.
  EXPECT_NE(text.render("a♫b", {}).bytes, text.render("a♪b", {}).bytes);
  EXPECT_NEAR(ink(text.render("♫", {})).bottom, ink(text.render("a", {})).bottom, 6);
  // The string ends after two of the three bytes of a UTF-8 character.
  EXPECT_NO_THROW(text.render("cut \xE2\x99", {}));
}

TEST_F(Drawing, TextStandsAtItsAnchorHoweverManyAreDrawn) {
  for (int year = 1500; year < 2100; ++year)
    renderer.draw_text(std::to_string(year), {32, 32},
                       {.size = 24, .anchor = {0.5, 0.5}, .color = colors::red});
  const Rect box = marked().value();
  EXPECT_NEAR(box.centre().x, 32, 2);
  EXPECT_NEAR(box.centre().y, 32, 2);
  EXPECT_NEAR(box.width(), renderer.measure_text("2000", 24).x, 4);
}

}  // namespace
}  // namespace moss
