#pragma once

#include <memory>

#include "runtime/audio/audio_backend.hpp"
#include "runtime/audio/ogg_reader.hpp"

namespace moss {

/// Decoded samples held by OpenAL.
class SampleBuffer {
 public:
  /// Takes the reader's next frames.
  SampleBuffer(OggReader& reader, std::size_t frame_count, bool loop);
  ~SampleBuffer();
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;

  unsigned id() const { return id_; }
  std::size_t bytes() const { return bytes_; }
  /// The bytes of every buffer alive, which the sound library holds for the game.
  static std::size_t bytes_alive();

 private:
  unsigned id_ = 0;
  std::size_t bytes_ = 0;
};

/// Plays a sound that is wholly in memory, from `start_seconds` into it.
std::unique_ptr<Channel> make_buffer_channel(std::shared_ptr<const SampleBuffer> samples, bool loop,
                                             double start_seconds);
/// Plays a sound while decoding it a little ahead.
std::unique_ptr<Channel> make_stream_channel(std::unique_ptr<OggReader> reader, bool loop);

}  // namespace moss
