#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/skeleton/track.hpp"

namespace moss {

struct AnimationEvent;

struct Animation {
  int frames = 1;
  /// Its own, and one for each channel that it holds from the animation before it.
  std::vector<Track> tracks;
  /// All that play underneath, from the bottom up, each once.
  std::vector<const Animation*> layers;
  std::vector<double> event_frames;  ///< Ascending; one for each of `events`.
  std::vector<const AnimationEvent*> events;

  /// Writes the channels that it keys into an empty pose. `elapsed` is the time of the layers.
  void sample(double frame, double elapsed, std::span<std::optional<double>> pose) const;

  /// Sets out from the end of `before`, and holds what nothing else keys. Needs the layers to be known.
  void continue_from(const Animation& before, std::size_t channel_count);
};

}  // namespace moss
