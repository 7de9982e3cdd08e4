#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/vec2.hpp"

namespace moss {

struct SoundFile {
  std::string name;  ///< The packaged path in lower case.
  std::filesystem::path location;
  double seconds = 0;
};

/// How a sound is to be heard now.
struct ChannelMix {
  double gain = 1;
  double pitch = 1;
  Vec2 offset{};  ///< From the listener, in room units.
};

/// One sound on its way to the speaker. It falls silent when destroyed.
class Channel {
 public:
  virtual ~Channel() = default;

  /// Starts or continues the sound. Called every step while it is not held.
  virtual void play(const ChannelMix& mix) = 0;
  virtual void hold() = 0;
  /// True until the last sample has been played.
  virtual bool has_more() const = 0;
};

/// Makes sounds audible. Its channels must go before it does.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// Null when the sound will not be heard. It starts `start_seconds` into the file.
  virtual std::unique_ptr<Channel> open(const SoundFile& file, bool loop, double start_seconds) = 0;

  /// The device stops mixing, and so drawing power, until `wake`. Its channels keep their places.
  virtual void rest() {}
  virtual void wake() {}
};

class SilentBackend final : public AudioBackend {
 public:
  std::unique_ptr<Channel> open(const SoundFile&, bool, double) override { return nullptr; }
};

}  // namespace moss
