/*
 * Encodes samples as Ogg Vorbis in memory and decodes the result to see how high its peaks come
 * out. An Encoder takes blocks of samples, runs the library's analysis on them and queues the
 * packets, which become pages in one string; finish comes last and ends the stream. If the decoded
 * peak passes the ceiling, the samples are turned down and go through a new Encoder from the
 * start.
 */
#include "bake/sound/ogg_encoder.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace moss::synth {
namespace {

constexpr float quality = 0.2F;
constexpr std::size_t block_samples = 4096;

class Encoder {
 public:
  // The order matters: the state is built on the info and the block on the state, and the headers
  // need the stream.
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, sample_rate, quality) != 0) {
      throw std::runtime_error("the Vorbis encoder does not start");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // The serial number is fixed, so that equal samples give equal bytes.
    ogg_stream_init(&stream_, 1);
    write_headers();
  }

  // Clears in reverse, since the later structures refer to the earlier ones.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  // The library's structures point to each other and own memory, so a copy would free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // The library lends the buffer, and encode then reports how much was filled. An empty span would
  // end the stream; encode_once passes none.
  void write(std::span<const float> samples) {
    const int count = static_cast<int>(samples.size());
    std::copy(samples.begin(), samples.end(), vorbis_analysis_buffer(&state_, count)[0]);
    encode(count);
  }

  std::string finish() {
    // The end must be marked before flushing, as it releases the last packets.
    encode(0);
    flush_pages();
    return bytes_;
  }

 private:
  void write_headers() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet identity;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&state_, &comment, &identity, &comments, &codebooks);
    for (ogg_packet* packet : {&identity, &comments, &codebooks}) ogg_stream_packetin(&stream_, packet);
    vorbis_comment_clear(&comment);
    // Flushing here makes the audio begin on a page of its own, as the format demands.
    flush_pages();
  }

  /// A count of 0 ends the stream.
  void encode(int count) {
    vorbis_analysis_wrote(&state_, count);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      // With no packet given, the result goes to the bitrate stage, which hands the packets out
      // below.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&state_, &packet) == 1) ogg_stream_packetin(&stream_, &packet);
    }
  }

  void flush_pages() {
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_{};
  vorbis_dsp_state state_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  std::string bytes_;
};

std::string encode_once(const Samples& samples) {
  Encoder encoder;
  for (std::size_t start = 0; start < samples.size(); start += block_samples) {
    encoder.write(std::span(samples).subspan(start, std::min(block_samples, samples.size() - start)));
  }
  return encoder.finish();
}

/// Reads the bytes of a file from memory, for the decoder.
struct Reading {
  std::string_view bytes;
  std::size_t position = 0;

  // Counts in items, as fread does, and gives 0 at the end. The position never passes the size, so
  // the subtraction cannot wrap.
  static std::size_t read(void* into, std::size_t size, std::size_t count, void* source) {
    auto& reading = *static_cast<Reading*>(source);
    const std::size_t taken = std::min(size * count, reading.bytes.size() - reading.position);
    std::memcpy(into, reading.bytes.data() + reading.position, taken);
    reading.position += taken;
    return size == 0 ? 0 : taken / size;
  }
};

/// The highest sample that a player decodes from the bytes.
double decoded_peak(std::string_view bytes) {
  Reading reading{bytes};
  OggVorbis_File file;
  // Without a seek function the decoder reads straight through; without a close function the bytes
  // stay the caller's.
  if (ov_open_callbacks(&reading, &file, nullptr, 0, {Reading::read, nullptr, nullptr, nullptr}) != 0) {
    throw std::runtime_error("the Vorbis decoder cannot read what the encoder wrote");
  }
  double highest = 0;
  float** channels = nullptr;
  int section = 0;
  for (long count; (count = ov_read_float(&file, &channels, 1024, &section)) > 0;) {
    for (long i = 0; i < count; ++i) highest = std::max<double>(highest, std::abs(channels[0][i]));
  }
  ov_clear(&file);
  return highest;
}

}  // namespace

std::string encode_ogg(const Samples& samples) {
  // One encoding at the full level and at most two softer ones.
  constexpr int tries = 3;
  const double ceiling = from_decibels(decoded_ceiling_decibels);
  std::string bytes = encode_once(samples);
  Samples softer = samples;
  for (int attempt = 1; attempt < tries; ++attempt) {
    const double highest = decoded_peak(bytes);
    if (highest <= ceiling) break;
    // Softens the samples themselves, never the decoded sound, so losses do not pile up. A peak of
    // 0.72 against a ceiling of about 0.684 scales them by 0.95.
    amplify(softer, ceiling / highest);
    bytes = encode_once(softer);
  }
  return bytes;
}

}  // namespace moss::synth
