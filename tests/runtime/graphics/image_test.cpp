/*
 * Encodes small pictures, reads them back and compares pixels and notes, then feeds the readers
 * files that are cut short, oversized or damaged. Tests that loop over the table of encoders hold
 * PNG and WebP to the same rules.
 */
#include "runtime/graphics/drawing.hpp"

namespace moss {
namespace {

using Encoder = std::string (*)(const Image&, const PictureInfo&);

/// What the game saves, and what the bake writes.
const std::pair<const char*, Encoder> encoders[] = {
    {"PNG", [](const Image& image, const PictureInfo& info) { return encode_png(image, info); }},
    {"WebP", encode_picture},
};

TEST(Picture, KeepsPixelsAndTellsItsNotesFromTheHeaderAlone) {
  const Image image = image_of({"Rr.W", "GB.."});
  for (const auto& [format, encode] : encoders) {
    SCOPED_TRACE(format);
    const std::string file = encode(image, PictureInfo{.frames = 2,
                                                       .density = 1.5,
                                                       .origin = {1.0 / 3, -2},
                                                       .bounds = {0, 0.25, 1, 1.5},
                                                       .opaque = true});

    EXPECT_EQ(decode_picture(file).value().bytes, image.bytes);
    // The reader gets no more than the head of the file, so the notes have to lie within it.
    const PictureInfo info = read_picture_info(file.substr(0, picture_header_bytes)).value();
    EXPECT_EQ(info.pixels, Size(4, 2));
    // Four pixels over two frames make each frame two wide, and the density then divides both
    // sides.
    EXPECT_EQ(info.frame_size(), Vec2(2, 2) / 1.5);
    EXPECT_EQ(info.origin, Vec2(1.0 / 3, -2));
    EXPECT_EQ(info.bounds, (Rect{0, 0.25, 1, 1.5}));
    EXPECT_TRUE(info.opaque);
  }
}

TEST(Picture, WebPIsLosslessOnALargeTranslucentPicture) {
  Image image = Image::blank({300, 200});
  for (std::size_t i = 0; i < image.bytes.size(); i += bytes_per_pixel) {
    const auto alpha = static_cast<std::uint8_t>((i / 7) % 256);
    for (int channel = 0; channel < 3; ++channel) {
      // The modulus keeps each colour at or below alpha, as premultiplied pixels need. At i = 64
      // alpha is 64 / 7 = 9 and the colours are 7, 3 and 9.
      image.bytes[i + channel] = static_cast<std::uint8_t>((i * (channel + 3) / 11) % (alpha + 1));
    }
    image.bytes[i + 3] = alpha;
  }
  const std::string webp = encode_picture(image, PictureInfo{});
  EXPECT_EQ(decode_picture(webp).value().bytes, image.bytes);
  EXPECT_LT(webp.size(), encode_png(image).size());
}

TEST(Png, WithoutNotesIsOneWholeFrame) {
  const PictureInfo info = read_picture_info(encode_png(image_of({"R..", "..."}))).value();
  EXPECT_EQ(info.frame_size(), Vec2(3, 2));
  EXPECT_EQ(info.bounds, (Rect{0, 0, 3, 2}));
  EXPECT_FALSE(info.opaque);
}

TEST(Picture, RefusesWhatIsCutShortOversizedOrSenseless) {
  for (const auto& [format, encode] : encoders) {
    SCOPED_TRACE(format);
    const std::string file = encode(image_of({"RG", "BW"}), PictureInfo{});
    // A PNG cut short after its pixels' first chunk may still give them.
    const std::size_t shortest_whole =
        std::string_view(format) == "PNG" ? file.find("IDAT") + 12 : file.size();
    for (std::size_t length = 0; length < shortest_whole; ++length) {
      const std::string start = file.substr(0, length);
      // Its answer is left open, as a start may already hold the whole header. The call just has
      // to cope with any length, zero included.
      read_picture_info(start);
      EXPECT_FALSE(decode_picture(start)) << length;
    }

    const std::string oversized = encode(Image::blank({max_image_side + 1, 1}), PictureInfo{});
    EXPECT_FALSE(read_picture_info(oversized));
    EXPECT_FALSE(decode_picture(oversized));
    // Three frames cannot share a width of two pixels, and no size follows from zero frames or
    // zero density.
    for (const PictureInfo& notes :
         {PictureInfo{.frames = 0}, PictureInfo{.frames = 3}, PictureInfo{.density = 0}})
      EXPECT_FALSE(read_picture_info(encode(image_of({"RG"}), notes)));
  }
}

TEST(Png, CarriesATextAheadOfItsPixelsThatADamagedFileDoesNotGive) {
  const Image image = image_of({"RG", "BW"});
  const std::string png = with_png_text(encode_png(image, PictureInfo{.frames = 2}), "colours", "ff0000");
  EXPECT_EQ(find_png_text(png, "colours"), "ff0000");
  // A key that is merely the start of the stored one must not match.
  EXPECT_EQ(find_png_text(png, "colour"), std::nullopt);
  EXPECT_EQ(find_png_text(encode_png(image), "colours"), std::nullopt);
  EXPECT_EQ(read_picture_info(png).value().frames, 2);
  EXPECT_EQ(decode_picture(png).value().bytes, image.bytes);

  std::string damaged = png;
  // The text still reads well as "ef0000", so it is the chunk's checksum that gives the damage
  // away.
  damaged[damaged.find("ff0000")] = 'e';
  EXPECT_EQ(find_png_text(damaged, "colours"), std::nullopt);
  // Ends a byte short of the four-byte length ahead of IDAT, where the chunks before the pixels
  // would be whole.
  for (std::size_t length = 0; length < png.find("IDAT") - 4; ++length)
    EXPECT_EQ(find_png_text(png.substr(0, length), "colours"), std::nullopt) << length;
}

TEST(VisibleBounds, AreMeasuredFromTheCornerOfTheArea) {
  const Image image = image_of({"W....", "...r.", "..R..", "....."});
  // The area starts at column 1, which leaves out the W. The r at 3, 1 and the R at 2, 2 become 2,
  // 1 and 1, 2.
  EXPECT_EQ(visible_bounds(image, {1, 0, 9, 9}), (Rect{1, 1, 3, 3}));
  EXPECT_EQ(visible_bounds(image, {4, 0, 5, 4}), std::nullopt);
}

}  // namespace
}  // namespace moss
