/*
 * Computes the pose of an animation at a given time and joins one animation to the end of another.
 * `sample` lays the looping layers down first and the animation's own tracks on top, mixing
 * channel by channel. `continue_from` samples the previous animation at its last frame and turns
 * the result into starting values.
 */
#include "runtime/skeleton/animation.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/skeleton/channel.hpp"

namespace moss {
namespace {

using Pose = std::vector<std::optional<double>>;

double mixed(Channel channel, double below, double above) {
  if (is_slot_channel(channel)) return above;
  const bool adds = channel == Channel::x || channel == Channel::y || channel == Channel::turn;
  // Offsets and turns add up, so 10 and 5 give 15, while scales and alpha multiply, so 2 and 1.5
  // give 3. The clamp keeps stacked layers within the range of a pose.
  return std::clamp(adds ? below + above : below * above, -max_channel_value, max_channel_value);
}

void mix_in(const std::vector<Track>& tracks, double frame, std::span<std::optional<double>> pose) {
  for (const Track& track : tracks) {
    const std::optional<double> value = track.value_at(frame);
    if (!value) continue;
    std::optional<double>& below = pose[track.channel];
    below = below ? mixed(channel_at(track.channel), *below, *value) : *value;
  }
}

/// What `next` takes over from the end of `before`. Where a layer of `next` keys a channel, it replaces the
/// layers of `before`, so that breathing is not counted twice; a new one also replaces a picture or colour.
Pose handed_over(const Animation& before, const Animation& next, std::size_t channel_count) {
  Pose pose(channel_count);
  before.sample(before.frames, before.frames, pose);
  Pose without_layers(channel_count);
  mix_in(before.tracks, before.frames, without_layers);

  for (const Animation* layer : next.layers) {
    const bool is_new = std::count(before.layers.begin(), before.layers.end(), layer) == 0;
    for (const Track& track : layer->tracks) {
      if (is_new && is_slot_channel(channel_at(track.channel))) without_layers[track.channel].reset();
      pose[track.channel] = without_layers[track.channel];
    }
  }
  return pose;
}

}  // namespace

void Animation::sample(double frame, double elapsed, std::span<std::optional<double>> pose) const {
  for (const Animation* layer : layers) {
    const double looped = std::fmod(elapsed, layer->frames);
    // A 30-frame layer under a 60-frame animation has looped to 0 at frame 60. It is then sampled
    // at its own frame 30, so that the end shows its last frame and not its first.
    const bool end_together = frame == frames && looped == 0;
    mix_in(layer->tracks, end_together ? layer->frames : looped, pose);
  }
  mix_in(tracks, frame, pose);
}

void Animation::continue_from(const Animation& before, std::size_t channel_count) {
  Pose held = handed_over(before, *this, channel_count);
  for (Track& track : tracks) {
    if (held[track.channel]) track.start = held[track.channel];
    // Clears the channel so that the loop below does not add a second track for it.
    held[track.channel].reset();
  }
  for (std::size_t channel = 0; channel < held.size(); ++channel) {
    if (held[channel]) tracks.push_back({.channel = static_cast<int>(channel), .start = held[channel]});
  }
}

}  // namespace moss
