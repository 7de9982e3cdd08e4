/*
 * Holds the OpenAL objects behind the two kinds of channel. A BufferChannel attaches one shared
 * buffer to its source and lets OpenAL do the rest, looping included. A StreamChannel keeps a
 * queue of small buffers that each `play` call empties at the front and refills at the back, so it
 * depends on being called regularly, even after the sound's own clock has ended.
 */
#include "runtime/audio/openal_channels.hpp"

#include <atomic>
#include <deque>
#include <utility>

#include <AL/al.h>

namespace moss {
namespace {

std::atomic<std::size_t> bytes_of_buffers = 0;  ///< Of every SampleBuffer alive.

/// How far in front of the room the listener sits, in room units. Sounds fade beyond this distance.
constexpr float listener_distance = 512;

/// A stream stays a second and a half ahead, which outlasts the loading of a room.
constexpr std::size_t chunk_frames = 8192;
// Eight chunks are 65,536 frames, or 1.49 seconds at 44100 Hz. The first `play` decodes them all;
// later calls replace only what was played.
constexpr std::size_t chunks_ahead = 8;

// Owns one OpenAL source. It cannot be copied, since both copies would delete the same id.
class Source {
 public:
  Source() {
    alGenSources(1, &id_);
    alSourcef(id_, AL_REFERENCE_DISTANCE, listener_distance);
  }
  ~Source() { alDeleteSources(1, &id_); }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  ALuint id() const { return id_; }

  ALint get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id_, property, &value);
    return value;
  }

  void play(const ChannelMix& mix) const {
    alSourcef(id_, AL_GAIN, static_cast<float>(mix.gain));
    alSourcef(id_, AL_PITCH, static_cast<float>(mix.pitch));
    // OpenAL's y axis points up, so the room's is turned over. With OpenAL's default distance
    // model, a mono sound at offset 0 is 512 away and keeps its full gain; at 512 to the side it
    // is 724 away and keeps about 0.71.
    alSource3f(id_, AL_POSITION, static_cast<float>(mix.offset.x), static_cast<float>(-mix.offset.y),
               -listener_distance);
    const ALint state = get(AL_SOURCE_STATE);
    // Playing a source that already plays would start it over, and a stopped one has finished, so
    // neither is touched.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(id_);
  }

  void hold() const { alSourcePause(id_); }
  bool has_run_out() const { return get(AL_SOURCE_STATE) == AL_STOPPED; }

 private:
  ALuint id_ = 0;
};

class BufferChannel final : public Channel {
 public:
  BufferChannel(std::shared_ptr<const SampleBuffer> samples, bool loop, double start_seconds)
      : samples_(std::move(samples)) {
    alSourcei(source_.id(), AL_BUFFER, static_cast<ALint>(samples_->id()));
    alSourcei(source_.id(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (start_seconds > 0) alSourcef(source_.id(), AL_SEC_OFFSET, static_cast<float>(start_seconds));
  }

  void play(const ChannelMix& mix) override { source_.play(mix); }
  void hold() override { source_.hold(); }
  bool has_more() const override { return !source_.has_run_out(); }

 private:
  std::shared_ptr<const SampleBuffer> samples_;
  Source source_;  // Last, because a buffer cannot be deleted while a source uses it.
};

class StreamChannel final : public Channel {
 public:
  StreamChannel(std::unique_ptr<OggReader> reader, bool loop) : reader_(std::move(reader)), loop_(loop) {}

  void play(const ChannelMix& mix) override {
    // Noted before the queue changes: the source stops when decoding falls behind and it runs out
    // of chunks. Rewinding brings it back to its initial state, from which `Source::play` starts
    // it again. The played chunks must go first, because a rewound source no longer counts them as
    // processed.
    const bool starved = source_.has_run_out();
    drop_played_chunks();
    if (starved) alSourceRewind(source_.id());
    decode_ahead();
    if (!queue_.empty()) source_.play(mix);
  }
  void hold() override { source_.hold(); }
  bool has_more() const override { return reader_ || !queue_.empty(); }

 private:
  void drop_played_chunks() {
    for (ALint played = source_.get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint chunk = 0;
      // Chunks come back in the order they were queued, so the front of `queue_` is the one
      // released. OpenAL refuses to delete a buffer that is still queued.
      alSourceUnqueueBuffers(source_.id(), 1, &chunk);
      queue_.pop_front();
    }
  }

  void decode_ahead() {
    while (reader_ && queue_.size() < chunks_ahead) {
      const SampleBuffer& chunk = queue_.emplace_back(*reader_, chunk_frames, loop_);
      // An empty chunk marks the end and is removed before OpenAL sees it. Without looping,
      // 140,000 frames give seventeen full chunks, one of 736 frames, then the empty one.
      if (chunk.bytes() == 0) {
        queue_.pop_back();
        reader_.reset();
        return;
      }
      const ALuint id = chunk.id();
      alSourceQueueBuffers(source_.id(), 1, &id);
    }
  }

  std::unique_ptr<OggReader> reader_;  ///< Null once everything is decoded.
  bool loop_;
  std::deque<SampleBuffer> queue_;
  Source source_;  // Last, as above.
};

}  // namespace

SampleBuffer::SampleBuffer(OggReader& reader, std::size_t frame_count, bool loop) {
  const std::vector<std::int16_t> samples = reader.read(frame_count, loop);
  bytes_ = samples.size() * sizeof(std::int16_t);
  alGenBuffers(1, &id_);
  // OpenAL copies the samples here, so the vector may go when the constructor returns.
  alBufferData(id_, reader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(bytes_), reader.rate());
  bytes_of_buffers += bytes_;
}

SampleBuffer::~SampleBuffer() {
  alDeleteBuffers(1, &id_);
  bytes_of_buffers -= bytes_;
}

std::size_t SampleBuffer::bytes_alive() {
  return bytes_of_buffers;
}

std::unique_ptr<Channel> make_buffer_channel(std::shared_ptr<const SampleBuffer> samples, bool loop,
                                             double start_seconds) {
  return std::make_unique<BufferChannel>(std::move(samples), loop, start_seconds);
}

std::unique_ptr<Channel> make_stream_channel(std::unique_ptr<OggReader> reader, bool loop) {
  return std::make_unique<StreamChannel>(std::move(reader), loop);
}

}  // namespace moss
