/*
 * Wraps libvorbisfile: `open` accepts only files that the rest of the audio code can play, and
 * `read` turns the decoder's pieces of varying size into blocks of the size asked for. Reading and
 * seeking share the one position inside `file_`.
 */
#include "runtime/audio/ogg_reader.hpp"

#include <algorithm>
#include <bit>
#include <utility>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace moss {

std::unique_ptr<OggReader> OggReader::open(const std::filesystem::path& location) {
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(location.c_str(), file.get()) != 0) return nullptr;
  // From here the reader owns the open file, so a refusal below closes it through the destructor.
  std::unique_ptr<OggReader> reader(new OggReader(std::move(file)));
  // The total is negative on an error, so this refuses faulty files as well as empty ones.
  if (ov_pcm_total(reader->file_.get(), -1) <= 0 || reader->channels() > 2) return nullptr;
  return reader;
}

OggReader::OggReader(std::unique_ptr<OggVorbis_File> file) : file_(std::move(file)) {}

OggReader::~OggReader() {
  ov_clear(file_.get());
}

int OggReader::channels() const {
  return ov_info(file_.get(), -1)->channels;
}

int OggReader::rate() const {
  return static_cast<int>(ov_info(file_.get(), -1)->rate);
}

std::size_t OggReader::frames() const {
  return static_cast<std::size_t>(ov_pcm_total(file_.get(), -1));
}

void OggReader::seek(double seconds) {
  const auto frame = static_cast<ogg_int64_t>(seconds * rate());
  ov_pcm_seek(file_.get(), std::clamp<ogg_int64_t>(frame, 0, static_cast<ogg_int64_t>(frames())));
}

std::vector<std::int16_t> OggReader::read(std::size_t frame_count, bool loop) {
  constexpr int big_endian = std::endian::native == std::endian::big ? 1 : 0;
  constexpr int sample_bytes = sizeof(std::int16_t);
  constexpr int is_signed = 1;

  std::vector<std::int16_t> samples(frame_count * channels());
  std::size_t filled = 0;
  bool just_rewound = false;  // A file that gives nothing even from its start must not be tried forever.
  while (filled < samples.size()) {
    const int room = static_cast<int>(samples.size() - filled) * sample_bytes;
    const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(&samples[filled]), room, big_endian,
                               sample_bytes, is_signed, nullptr);
    // One call may give fewer bytes than there is room for, hence the loop. Zero is the end and a
    // negative value a fault; both stop the read unless it loops. A looped read of 8192 frames
    // from a file of 3000 takes 3000, 3000 and 2192.
    if (bytes > 0) {
      filled += bytes / sample_bytes;
    } else if (!loop || just_rewound || ov_pcm_seek(file_.get(), 0) != 0) {
      break;
    }
    just_rewound = bytes <= 0;
  }
  samples.resize(filled);
  return samples;
}

}  // namespace moss
