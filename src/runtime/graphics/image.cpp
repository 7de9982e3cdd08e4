#include "runtime/graphics/image.hpp"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <png.h>
#include <zlib.h>

namespace moss {
namespace {

using namespace std::string_view_literals;

/// Every PNG opens with its signature and the length and type of its header chunk.
constexpr std::string_view png_opening = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr std::size_t signature_bytes = 8;
/// Where the header chunk ends and our notes follow.
constexpr std::size_t notes_offset = 33;
constexpr std::string_view notes_keyword = "pocketmoss";
/// The type and keyword of the text chunk that holds the notes.
constexpr std::string_view notes_opening = "tEXtpocketmoss\0"sv;
constexpr std::string_view text_type = "tEXt";
constexpr std::string_view pixels_type = "IDAT";
constexpr std::size_t number_bytes = 4;
/// A chunk's length, type and checksum.
constexpr std::size_t chunk_frame_bytes = 3 * number_bytes;

std::uint32_t read_number(std::string_view bytes, std::size_t offset) {
  return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + offset));
}

std::string number_to_bytes(std::uint32_t number) {
  std::string bytes(number_bytes, '\0');
  png_save_uint_32(reinterpret_cast<png_bytep>(bytes.data()), number);
  return bytes;
}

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
  return number_to_bytes(body.size() - number_bytes) + body + number_to_bytes(checksum_of(body));
}

std::string notes_chunk(const PictureInfo& info) {
  const Rect& box = info.bounds;
  return text_chunk(notes_keyword,
                    fmt::format("{} {} {} {} {} {} {} {} {:d}", info.frames, info.density, info.origin.x,
                                info.origin.y, box.left, box.top, box.right, box.bottom, info.opaque));
}

/// The type and data of the chunk at the offset; none when it does not lie whole in the file.
std::optional<std::string_view> chunk_at(std::string_view png, std::size_t offset) {
  if (png.size() < offset + chunk_frame_bytes) return std::nullopt;
  const std::size_t length = read_number(png, offset);
  if (png.size() - offset - chunk_frame_bytes < length) return std::nullopt;
  return png.substr(offset + number_bytes, number_bytes + length);
}

std::optional<std::string_view> find_notes(std::string_view png) {
  const std::size_t start = notes_offset + number_bytes;
  if (png.size() < start || !png.substr(start).starts_with(notes_opening)) return std::nullopt;
  const std::string_view body = png.substr(start, read_number(png, notes_offset) + number_bytes);
  return body.substr(std::min(body.size(), notes_opening.size()));
}

bool parse_notes(std::string_view notes, PictureInfo& info) {
  std::istringstream in{std::string(notes)};
  Rect& box = info.bounds;
  in >> info.frames >> info.density >> info.origin.x >> info.origin.y;
  in >> box.left >> box.top >> box.right >> box.bottom >> info.opaque;
  return in && info.frames >= 1 && info.frames <= info.pixels.x && info.density > 0;
}

/// Replaces each colour channel of every pixel that is not opaque by `convert(channel, alpha)`.
template <class Convert>
void convert_translucent(std::vector<std::uint8_t>& bytes, Convert convert) {
  std::uint8_t* const end = bytes.data() + bytes.size();
  for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += bytes_per_pixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = alpha == 0 ? 0 : convert(pixel[channel], alpha);
  }
}

unsigned premultiplied(unsigned channel, unsigned alpha) {
  return (channel * alpha + 127) / 255;
}

unsigned straightened(unsigned channel, unsigned alpha) {
  return std::min(255U, (channel * 255 + alpha / 2) / alpha);
}

}  // namespace

Image Image::blank(Size size) {
  return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * bytes_per_pixel)};
}

void swap_red_and_blue(Image& image) {
  std::uint8_t* const end = image.bytes.data() + image.bytes.size();
  for (std::uint8_t* pixel = image.bytes.data(); pixel != end; pixel += bytes_per_pixel)
    std::swap(pixel[0], pixel[2]);
}

std::optional<PictureInfo> read_picture_info(std::string_view png) {
  if (png.size() < notes_offset || !png.starts_with(png_opening)) return std::nullopt;
  const std::uint32_t width = read_number(png, png_opening.size());
  const std::uint32_t height = read_number(png, png_opening.size() + number_bytes);
  if (!is_sane_size(width, height)) return std::nullopt;

  PictureInfo info{.pixels = Size(width, height), .bounds = Rect::at({0, 0}, Vec2(width, height))};
  const auto notes = find_notes(png);
  if (notes && !parse_notes(*notes, info)) return std::nullopt;
  return info;
}

std::optional<Image> decode_png(std::string_view png) {
  png_image file{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&file, png.data(), png.size())) return std::nullopt;
  if (!is_sane_size(file.width, file.height)) {
    png_image_free(&file);
    return std::nullopt;
  }
  file.format = PNG_FORMAT_RGBA;
  Image image = Image::blank(Size(file.width, file.height));
  if (!png_image_finish_read(&file, nullptr, image.bytes.data(), 0, nullptr)) return std::nullopt;
  convert_translucent(image.bytes, premultiplied);
  return image;
}

std::string encode_png(const Image& image, const std::optional<PictureInfo>& info) {
  std::vector<std::uint8_t> straight = image.bytes;
  convert_translucent(straight, straightened);

  png_image file{.version = PNG_IMAGE_VERSION,
                 .width = static_cast<png_uint_32>(image.size.x),
                 .height = static_cast<png_uint_32>(image.size.y),
                 .format = PNG_FORMAT_RGBA,
                 .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(file);
  const auto buffer = std::make_unique_for_overwrite<char[]>(length);
  if (!png_image_write_to_memory(&file, buffer.get(), &length, 0, straight.data(), 0, nullptr))
    throw std::runtime_error(fmt::format("A picture could not be encoded: {}", file.message));

  std::string png(buffer.get(), length);
  if (info) png.insert(notes_offset, notes_chunk(*info));
  return png;
}

std::string with_png_text(std::string png, std::string_view keyword, std::string_view text) {
  std::size_t offset = signature_bytes;
  for (auto chunk = chunk_at(png, offset); !chunk || !chunk->starts_with(pixels_type);
       chunk = chunk_at(png, offset)) {
    if (!chunk) throw std::invalid_argument("A PNG without pixels cannot take a text");
    offset += chunk->size() + 2 * number_bytes;
  }
  png.insert(offset, text_chunk(keyword, text));
  return png;
}

std::optional<std::string> find_png_text(std::string_view png, std::string_view keyword) {
  if (!png.starts_with(png_opening)) return std::nullopt;
  const std::string opening = text_body(keyword, "");
  std::size_t offset = signature_bytes;
  for (auto chunk = chunk_at(png, offset); chunk && !chunk->starts_with(pixels_type);
       chunk = chunk_at(png, offset)) {
    const std::size_t end = offset + chunk->size() + number_bytes;
    if (chunk->starts_with(opening) && read_number(png, end) == checksum_of(*chunk)) {
      return std::string(chunk->substr(opening.size()));
    }
    offset = end + number_bytes;
  }
  return std::nullopt;
}

std::optional<Rect> visible_bounds(const Image& image, const Rect& area) {
  const Size first = glm::max(Size(area.top_left()), Size(0, 0));
  const Size end = glm::min(Size(area.right, area.bottom), image.size);
  std::optional<Rect> bounds;
  for (int y = first.y; y < end.y; ++y) {
    int left = first.x;
    while (left < end.x && image.alpha_at({left, y}) == 0) ++left;
    if (left >= end.x) continue;
    int right = end.x;
    while (image.alpha_at({right - 1, y}) == 0) --right;
    const Rect row = Rect::at(Vec2(left, y) - area.top_left(), Vec2(right - left, 1));
    bounds = bounds ? bounds->joined(row) : row;
  }
  return bounds;
}

}  // namespace moss
