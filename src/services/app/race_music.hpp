#pragma once

#include "runtime/audio/audio.hpp"

namespace moss {

/// The race's music. The app services start and stop it; the race sets its gain.
struct RaceMusic {
  Voice rase_music_sound;
};

}  // namespace moss
