#include "bake/sound/ogg_encoder.hpp"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace moss::synth {
namespace {

constexpr float quality = 0.5F;
constexpr std::size_t block_samples = 4096;

class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, sample_rate, quality) != 0) {
      throw std::runtime_error("the Vorbis encoder does not start");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, 1);
    write_headers();
  }

  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void write(std::span<const float> samples) {
    const int count = static_cast<int>(samples.size());
    std::copy(samples.begin(), samples.end(), vorbis_analysis_buffer(&state_, count)[0]);
    encode(count);
  }

  std::string finish() {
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
    flush_pages();
  }

  /// A count of 0 ends the stream.
  void encode(int count) {
    vorbis_analysis_wrote(&state_, count);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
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

}  // namespace

std::string encode_ogg(const Samples& samples) {
  Encoder encoder;
  for (std::size_t start = 0; start < samples.size(); start += block_samples) {
    encoder.write(std::span(samples).subspan(start, std::min(block_samples, samples.size() - start)));
  }
  return encoder.finish();
}

}  // namespace moss::synth
