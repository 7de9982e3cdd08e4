#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "runtime/audio/audio_backend.hpp"

namespace moss {

class SampleBuffer;

/// Mixes with OpenAL. Only one may exist at a time.
class OpenAlBackend final : public AudioBackend {
 public:
  static constexpr int loopback_rate = 44100;

  /// Null when there is no sound device.
  static std::unique_ptr<OpenAlBackend> open_device();
  /// A device that mixes only when `render` asks, so that tests can listen in step time.
  static std::unique_ptr<OpenAlBackend> open_loopback();
  ~OpenAlBackend() override;

  std::unique_ptr<Channel> open(const SoundFile& file, bool loop, double start_seconds) override;
  /// Where the device can pause: a loopback device mixes only when asked anyway.
  void rest() override;
  void wake() override;
  /// The loopback device's next frames, left and right interleaved.
  std::vector<float> render(int frame_count);

 private:
  struct CachedSound {
    std::string name;
    std::shared_ptr<const SampleBuffer> samples;
  };

  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  static std::unique_ptr<OpenAlBackend> adopt(ALCdevice* device, std::vector<int> attributes);
  std::shared_ptr<const SampleBuffer> decoded(const SoundFile& file);

  ALCdevice* device_;
  ALCcontext* context_;
  std::list<CachedSound> cache_;  ///< The last played first.
  std::size_t cached_bytes_ = 0;
};

}  // namespace moss
