#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace moss {

/// Decodes a mono or stereo Ogg Vorbis file to interleaved 16-bit samples.
class OggReader {
 public:
  /// Null when the file is missing, empty or of another kind.
  static std::unique_ptr<OggReader> open(const std::filesystem::path& location);
  ~OggReader();

  int channels() const;
  int rate() const;
  std::size_t frames() const;
  double seconds() const { return static_cast<double>(frames()) / rate(); }

  /// Goes on from that many seconds into the file.
  void seek(double seconds);
  /// The next frames; fewer at the end of the file, unless `loop` carries on from its start.
  std::vector<std::int16_t> read(std::size_t frame_count, bool loop = false);

 private:
  explicit OggReader(std::unique_ptr<OggVorbis_File> file);

  std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace moss
