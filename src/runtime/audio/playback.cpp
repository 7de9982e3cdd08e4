/*
 * Moves one sound through time by counting steps, whether or not a channel makes it audible. Each
 * step works out the mix, passes it to the channel and advances the clock by the step's length
 * times the pitch.
 */
#include "runtime/audio/playback.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.hpp"

namespace moss {
namespace {

constexpr double step_seconds = 1.0 / steps_per_second;
constexpr double rounding_seconds = 1e-9;  // Thirty steps add up to a hair less than a second.
// A pitch of 0 or below would stop the clock or turn it back, and the sound would never end.
constexpr double lowest_pitch = 1.0 / 256;

}  // namespace

Playback::Playback(const SoundFile& file, const PlayOptions& play_options,
                   std::shared_ptr<const SoundOrigin> origin, std::unique_ptr<Channel> channel)
    : options(play_options), file_(file), origin_(std::move(origin)), channel_(std::move(channel)) {}

void Playback::step(Vec2 listener) {
  if (held_) return;
  const ChannelMix now = mix(listener);
  // Also called after the clock has ended, so that a stream can play out its tail.
  if (channel_) channel_->play(now);
  if (!ended_) advance(step_seconds * now.pitch);
}

void Playback::hear(AudioBackend& backend) {
  if (!ended_ && !channel_) channel_ = backend.open(file_, options.loop, position_);
}

void Playback::hold() {
  held_ = true;
  if (channel_) channel_->hold();
}

void Playback::rest() {
  if (channel_) channel_->hold();
}

void Playback::stop() {
  ended_ = true;
  channel_.reset();
}

ChannelMix Playback::mix(Vec2 listener) const {
  // Without an origin the sound sits at the listener, which makes its offset zero.
  const SoundOrigin origin = origin_ ? *origin_ : SoundOrigin{.position = listener};
  return {.gain = std::max(0.0, options.gain * origin.gain),
          .pitch = std::max(lowest_pitch, options.pitch * origin.pitch),
          .offset = origin.position - listener};
}

void Playback::advance(double seconds) {
  const double next = position_ + seconds;
  if (options.loop) {
    // Keeps what runs over the end: in a loop of 3 seconds, 2.99 plus 0.04 gives 0.03.
    position_ = std::fmod(next, file_.seconds);
    return;
  }
  // Watchers know a sound by its position above 0, so even the shortest shows one before it ends.
  ended_ = position_ > 0 && next + rounding_seconds >= file_.seconds;
  position_ = std::min(next, file_.seconds);
}

}  // namespace moss
