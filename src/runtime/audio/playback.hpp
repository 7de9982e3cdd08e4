#pragma once

#include <memory>

#include "runtime/audio/audio.hpp"
#include "runtime/audio/audio_backend.hpp"

namespace moss {

/// What an emitter adds to each of its sounds.
struct SoundOrigin {
  Vec2 position{};
  double gain = 1;
  double pitch = 1;
};

/// One started sound: its clock, which counts steps, and the channel on which it is heard.
class Playback {
 public:
  /// `origin` is null for a sound without a place, `channel` for one that is not heard.
  Playback(const SoundFile& file, const PlayOptions& play_options, std::shared_ptr<const SoundOrigin> origin,
           std::unique_ptr<Channel> channel);

  void step(Vec2 listener);
  /// Gives a sound that was not heard its channel, which starts where the sound has got to.
  void hear(AudioBackend& backend);
  void hold();
  void release() { held_ = false; }
  /// Silences it until its next step, without holding it.
  void rest();
  void stop();

  const SoundFile& file() const { return file_; }
  bool is_playing() const { return !ended_; }
  double position() const { return ended_ ? 0 : position_; }
  /// The device lags behind the steps, so an ended sound keeps its channel until its tail is out.
  bool is_spent() const { return ended_ && !(channel_ && channel_->has_more()); }

  PlayOptions options;

 private:
  ChannelMix mix(Vec2 listener) const;
  void advance(double seconds);

  const SoundFile& file_;
  std::shared_ptr<const SoundOrigin> origin_;
  std::unique_ptr<Channel> channel_;
  double position_ = 0;
  bool held_ = false;
  bool ended_ = false;
};

}  // namespace moss
