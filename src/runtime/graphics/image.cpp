/*
 * Turns PNG and WebP files into images with premultiplied alpha and back again. Files hold
 * straight alpha, so decoding ends with `premultiplied` and encoding starts with `straightened`.
 * Notes on frames, density, origin, bounds and opacity travel as a line of numbers in a chunk
 * right behind the file's header, where `read_picture_info` finds them without decoding pixels.
 * Input that cannot be read gives an empty optional, while a failed encoding throws. Texts under
 * other keywords can be put into a PNG and found again by walking its chunks.
 */
#include "runtime/graphics/image.hpp"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <zlib.h>

namespace moss {
namespace {

using namespace std::string_view_literals;

/// Every PNG opens with its signature and the length and type of its header chunk.
constexpr std::string_view png_opening = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
// With the header chunk of 25 bytes, 12 of frame and 13 of data, this makes the 33 of
// `notes_offset`.
constexpr std::size_t signature_bytes = 8;
/// Where the header chunk ends and our notes follow.
constexpr std::size_t notes_offset = 33;
// Must match the keyword inside `notes_opening`: `notes_chunk` writes this one and `find_notes`
// looks for the other.
constexpr std::string_view notes_keyword = "pocketmoss";
/// The type and keyword of the text chunk that holds the notes.
constexpr std::string_view notes_opening = "tEXtpocketmoss\0"sv;
constexpr std::string_view text_type = "tEXt";
constexpr std::string_view pixels_type = "IDAT";
constexpr std::size_t number_bytes = 4;
/// A chunk's length, type and checksum.
constexpr std::size_t chunk_frame_bytes = 3 * number_bytes;

// PNG numbers have their highest byte first. The caller must have checked that four bytes lie at
// the offset.
std::uint32_t read_number(std::string_view bytes, std::size_t offset) {
  return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + offset));
}

std::string number_to_bytes(std::uint32_t number) {
  std::string bytes(number_bytes, '\0');
  png_save_uint_32(reinterpret_cast<png_bytep>(bytes.data()), number);
  return bytes;
}

// Checked before a buffer is allocated, since the sizes come from the file.
bool is_sane_size(std::uint32_t width, std::uint32_t height) {
  return std::min(width, height) > 0 && std::max(width, height) <= max_image_side;
}

std::uint32_t checksum_of(std::string_view type_and_data) {
  return crc32(0, reinterpret_cast<const Bytef*>(type_and_data.data()), type_and_data.size());
}

std::string text_body(std::string_view keyword, std::string_view text) {
  return std::string(text_type) + std::string(keyword) + '\0' + std::string(text);
}

std::string text_chunk(std::string_view keyword, std::string_view text) {
  const std::string body = text_body(keyword, text);
  // The length counts the data without the type, while the checksum covers both. Keyword `ab` with
  // text `xyz` makes a body of 10 bytes and a length of 6.
  return number_to_bytes(body.size() - number_bytes) + body + number_to_bytes(checksum_of(body));
}

std::string notes_chunk_text(const PictureInfo& info) {
  const Rect& box = info.bounds;
  // The order is the one in which `parse_notes` reads. `{:d}` writes the flag as 0 or 1, for the
  // word `true` would fail to parse there.
  return fmt::format("{} {} {} {} {} {} {} {} {:d}", info.frames, info.density, info.origin.x, info.origin.y,
                     box.left, box.top, box.right, box.bottom, info.opaque);
}

std::string notes_chunk(const PictureInfo& info) {
  return text_chunk(notes_keyword, notes_chunk_text(info));
}

/// The type and data of the chunk at the offset; none when it does not lie whole in the file.
std::optional<std::string_view> chunk_at(std::string_view png, std::size_t offset) {
  if (png.size() < offset + chunk_frame_bytes) return std::nullopt;
  const std::size_t length = read_number(png, offset);
  // The length is compared with what is left, not added to the offset, so that a huge one cannot
  // wrap the sum where sizes have 32 bits.
  if (png.size() - offset - chunk_frame_bytes < length) return std::nullopt;
  return png.substr(offset + number_bytes, number_bytes + length);
}

std::optional<std::string_view> find_notes(std::string_view png) {
  const std::size_t start = notes_offset + number_bytes;
  // Only a chunk directly behind the header counts as notes; the same chunk further on is passed
  // over.
  if (png.size() < start || !png.substr(start).starts_with(notes_opening)) return std::nullopt;
  const std::string_view body = png.substr(start, read_number(png, notes_offset) + number_bytes);
  // A chunk may claim a length shorter than its opening. `substr` throws when it starts past the
  // end, so the start is held to the size.
  return body.substr(std::min(body.size(), notes_opening.size()));
}

bool parse_notes(std::string_view notes, PictureInfo& info) {
  std::istringstream in{std::string(notes)};
  Rect& box = info.bounds;
  in >> info.frames >> info.density >> info.origin.x >> info.origin.y;
  in >> box.left >> box.top >> box.right >> box.bottom >> info.opaque;
  // `pixels` must be set before the call, since each frame needs at least one column of the strip.
  // On failure `info` may be half filled, so callers drop it.
  return in && info.frames >= 1 && info.frames <= info.pixels.x && info.density > 0;
}

/// Replaces each colour channel of every pixel that is not opaque by `convert(channel, alpha)`.
template <class Convert>
void convert_translucent(std::vector<std::uint8_t>& bytes, Convert convert) {
  std::uint8_t* const end = bytes.data() + bytes.size();
  for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += bytes_per_pixel) {
    const unsigned alpha = pixel[3];
    // Both conversions leave a channel as it is at alpha 255. Alpha 0 gives 0 without a call,
    // which keeps `straightened` from dividing by zero.
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = alpha == 0 ? 0 : convert(pixel[channel], alpha);
  }
}

unsigned premultiplied(unsigned channel, unsigned alpha) {
  // Adding 127 rounds to the nearest: channel 200 at alpha 128 gives 25727 / 255, which is 100.
  return (channel * alpha + 127) / 255;
}

unsigned straightened(unsigned channel, unsigned alpha) {
  // The way back can be off a little: 100 at alpha 128 gives 199, not 200. A channel above its
  // alpha would pass 255, as 130 at alpha 128 does with 259, hence the limit.
  return std::min(255U, (channel * 255 + alpha / 2) / alpha);
}

// --- WebP: a RIFF file of little-endian chunks. Ours is the extended form, whose header chunk (VP8X) gives
// the canvas's size, followed by our notes in a chunk of their own, which decoders pass by, and the lossless
// pixels. ---

constexpr std::string_view riff_type = "RIFF";
constexpr std::string_view webp_type = "WEBP";
constexpr std::string_view extended_type = "VP8X";
constexpr std::string_view webp_notes_type = "MOSS";
// The type, the size of the rest and the form, four bytes each.
constexpr std::size_t riff_header_bytes = 12;
// Four bytes of flags, then three each for width and height.
constexpr std::size_t extended_bytes = 10;
constexpr std::uint8_t has_alpha_flag = 0x10;

std::uint32_t read_little(std::string_view bytes, std::size_t offset, std::size_t count = 4) {
  std::uint32_t number = 0;
  // Goes from the last byte, the highest, to the first. The cast keeps a negative `char` from
  // setting the upper bits.
  for (std::size_t i = count; i-- > 0;) number = (number << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
  return number;
}

std::string little_bytes(std::uint32_t number, std::size_t count = 4) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
  return bytes;
}

bool is_webp(std::string_view bytes) {
  return bytes.size() >= riff_header_bytes && bytes.starts_with(riff_type) && bytes.substr(8, 4) == webp_type;
}

std::string riff_chunk(std::string_view type, std::string_view data) {
  std::string chunk = std::string(type) + little_bytes(data.size()) + std::string(data);
  // Chunks start at even offsets. The padding byte is not counted in the length, so `riff_chunks`
  // steps over it by `length % 2`.
  if (data.size() % 2 != 0) chunk += '\0';
  return chunk;
}

/// The chunks of a WebP file in order, as type and data, up to the first that does not lie whole in the
/// bytes.
std::vector<std::pair<std::string_view, std::string_view>> riff_chunks(std::string_view webp) {
  std::vector<std::pair<std::string_view, std::string_view>> chunks;
  for (std::size_t offset = riff_header_bytes; offset + 8 <= webp.size();) {
    const std::size_t length = read_little(webp, offset + 4);
    if (webp.size() - offset - 8 < length) break;
    chunks.emplace_back(webp.substr(offset, 4), webp.substr(offset + 8, length));
    offset += 8 + length + length % 2;
  }
  return chunks;
}

std::optional<PictureInfo> read_webp_info(std::string_view webp) {
  int width = 0;
  int height = 0;
  const auto chunks = riff_chunks(webp);
  if (!chunks.empty() && chunks[0].first == extended_type && chunks[0].second.size() >= extended_bytes) {
    // The canvas is stored less one, in 24 bits: the bytes FF 01 00 read as 511, a width of 512.
    width = static_cast<int>(read_little(chunks[0].second, 4, 3)) + 1;
    height = static_cast<int>(read_little(chunks[0].second, 7, 3)) + 1;
  } else if (!WebPGetInfo(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(), &width, &height)) {
    return std::nullopt;
  }
  if (!is_sane_size(width, height)) return std::nullopt;
  PictureInfo info{.pixels = Size(width, height), .bounds = Rect::at({0, 0}, Vec2(width, height))};
  // Absent notes leave the bounds at the whole picture, but notes that do not parse make the
  // picture unreadable.
  if (chunks.size() >= 2 && chunks[0].first == extended_type && chunks[1].first == webp_notes_type &&
      !parse_notes(chunks[1].second, info)) {
    return std::nullopt;
  }
  return info;
}

std::optional<Image> decode_webp(std::string_view webp) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(webp.data());
  int width = 0;
  int height = 0;
  if (!WebPGetInfo(bytes, webp.size(), &width, &height) || !is_sane_size(width, height)) return std::nullopt;
  Image image = Image::blank(Size(width, height));
  const int stride = width * bytes_per_pixel;
  if (!WebPDecodeRGBAInto(bytes, webp.size(), image.bytes.data(), image.bytes.size(), stride))
    return std::nullopt;
  convert_translucent(image.bytes, premultiplied);
  return image;
}

std::optional<Image> decode_png(std::string_view png) {
  png_image file{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&file, png.data(), png.size())) return std::nullopt;
  if (!is_sane_size(file.width, file.height)) {
    // Once reading has begun, giving up needs this call. `png_image_finish_read` frees the state
    // itself, whether it succeeds or not.
    png_image_free(&file);
    return std::nullopt;
  }
  // Makes libpng convert whatever the file holds, be it grey, a palette or 16 bits, to four bytes
  // a pixel.
  file.format = PNG_FORMAT_RGBA;
  Image image = Image::blank(Size(file.width, file.height));
  if (!png_image_finish_read(&file, nullptr, image.bytes.data(), 0, nullptr)) return std::nullopt;
  convert_translucent(image.bytes, premultiplied);
  return image;
}

std::vector<std::uint8_t> straight_bytes(const Image& image) {
  // Works on a copy, so the caller's image stays premultiplied.
  std::vector<std::uint8_t> straight = image.bytes;
  convert_translucent(straight, straightened);
  return straight;
}

}  // namespace

Image Image::blank(Size size) {
  // The bytes start at zero, so the image is transparent. The cast comes first so that the product
  // is not computed in `int`.
  return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * bytes_per_pixel)};
}

void swap_red_and_blue(Image& image) {
  // The loop ends only on meeting `end` exactly, so the bytes must be a whole number of pixels. A
  // second call undoes the first.
  std::uint8_t* const end = image.bytes.data() + image.bytes.size();
  for (std::uint8_t* pixel = image.bytes.data(); pixel != end; pixel += bytes_per_pixel)
    std::swap(pixel[0], pixel[2]);
}

std::optional<PictureInfo> read_picture_info(std::string_view file) {
  if (is_webp(file)) return read_webp_info(file);
  const std::string_view png = file;
  if (png.size() < notes_offset || !png.starts_with(png_opening)) return std::nullopt;
  // The opening is 16 bytes long and stops where the header's data starts, with the width and then
  // the height.
  const std::uint32_t width = read_number(png, png_opening.size());
  const std::uint32_t height = read_number(png, png_opening.size() + number_bytes);
  if (!is_sane_size(width, height)) return std::nullopt;

  PictureInfo info{.pixels = Size(width, height), .bounds = Rect::at({0, 0}, Vec2(width, height))};
  const auto notes = find_notes(png);
  if (notes && !parse_notes(*notes, info)) return std::nullopt;
  return info;
}

std::optional<Image> decode_picture(std::string_view file) {
  return is_webp(file) ? decode_webp(file) : decode_png(file);
}

std::string encode_png(const Image& image, const std::optional<PictureInfo>& info) {
  std::vector<std::uint8_t> straight = straight_bytes(image);
  png_image file{.version = PNG_IMAGE_VERSION,
                 .width = static_cast<png_uint_32>(image.size.x),
                 .height = static_cast<png_uint_32>(image.size.y),
                 .format = PNG_FORMAT_RGBA,
                 .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer. The write then replaces `length` by the bytes really used.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(file);
  const auto buffer = std::make_unique_for_overwrite<char[]>(length);
  if (!png_image_write_to_memory(&file, buffer.get(), &length, 0, straight.data(), 0, nullptr))
    throw std::runtime_error(fmt::format("A picture could not be encoded: {}", file.message));

  std::string png(buffer.get(), length);
  if (info) png.insert(notes_offset, notes_chunk(*info));
  return png;
}

std::string encode_picture(const Image& image, const PictureInfo& info) {
  const std::vector<std::uint8_t> straight = straight_bytes(image);
  std::uint8_t* output = nullptr;
  const std::size_t length = WebPEncodeLosslessRGBA(straight.data(), image.size.x, image.size.y,
                                                    image.size.x * bytes_per_pixel, &output);
  // Hands the encoder's buffer to an owner at once, so that it is freed also when something below
  // throws.
  const std::unique_ptr<std::uint8_t, void (*)(void*)> owned(output, WebPFree);
  const std::string simple(reinterpret_cast<const char*>(output), length);
  if (length == 0 || !is_webp(simple)) throw std::runtime_error("A picture could not be encoded as WebP");

  const std::string header = std::string(1, static_cast<char>(has_alpha_flag)) + std::string(3, '\0') +
                             little_bytes(image.size.x - 1, 3) + little_bytes(image.size.y - 1, 3);
  // The notes must be the second chunk, where `read_webp_info` looks for them. The encoder's file
  // gives up its 12 bytes of RIFF header, and its chunks follow.
  const std::string body = std::string(webp_type) + riff_chunk(extended_type, header) +
                           riff_chunk(webp_notes_type, notes_chunk_text(info)) +
                           simple.substr(riff_header_bytes);
  // The size counts from the form type on, without the eight bytes before it.
  return std::string(riff_type) + little_bytes(body.size()) + body;
}

std::string with_png_text(std::string png, std::string_view keyword, std::string_view text) {
  std::size_t offset = signature_bytes;
  // A missing chunk enters the loop too, so that the body can throw instead of inserting at a
  // wrong place.
  for (auto chunk = chunk_at(png, offset); !chunk || !chunk->starts_with(pixels_type);
       chunk = chunk_at(png, offset)) {
    if (!chunk) throw std::invalid_argument("A PNG without pixels cannot take a text");
    // The view covers type and data, so length and checksum are added: the header's 17 and 8 lead
    // from 8 to 33.
    offset += chunk->size() + 2 * number_bytes;
  }
  // The text goes right before the pixels, behind any older text of the same keyword, which
  // `find_png_text` then meets first.
  png.insert(offset, text_chunk(keyword, text));
  return png;
}

std::optional<std::string> find_png_text(std::string_view png, std::string_view keyword) {
  if (!png.starts_with(png_opening)) return std::nullopt;
  // Ends in the zero byte after the keyword, so that `ab` does not match a text stored under
  // `abc`.
  const std::string opening = text_body(keyword, "");
  std::size_t offset = signature_bytes;
  for (auto chunk = chunk_at(png, offset); chunk && !chunk->starts_with(pixels_type);
       chunk = chunk_at(png, offset)) {
    const std::size_t end = offset + chunk->size() + number_bytes;
    // `chunk_at` has made sure that the checksum lies within the file. A text whose checksum does
    // not match is passed by and the search goes on.
    if (chunk->starts_with(opening) && read_number(png, end) == checksum_of(*chunk)) {
      return std::string(chunk->substr(opening.size()));
    }
    offset = end + number_bytes;
  }
  return std::nullopt;
}

std::optional<Rect> visible_bounds(const Image& image, const Rect& area) {
  // The area may reach beyond the image; the scan covers just what they share.
  const Size first = glm::max(Size(area.top_left()), Size(0, 0));
  const Size end = glm::min(Size(area.right, area.bottom), image.size);
  std::optional<Rect> bounds;
  for (int y = first.y; y < end.y; ++y) {
    int left = first.x;
    while (left < end.x && image.alpha_at({left, y}) == 0) ++left;
    if (left >= end.x) continue;
    // Needs no lower limit, since the pixel at `left` is known to be visible and stops it.
    int right = end.x;
    while (image.alpha_at({right - 1, y}) == 0) --right;
    // Measured from the area's corner: in an area that starts at column 16, visible pixels 20 to
    // 23 give left 4 and width 4.
    const Rect row = Rect::at(Vec2(left, y) - area.top_left(), Vec2(right - left, 1));
    bounds = bounds ? bounds->joined(row) : row;
  }
  return bounds;
}

}  // namespace moss
