#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "runtime/skeleton/channel.hpp"
#include "runtime/skeleton/skeleton_player.hpp"
#include "runtime/skeleton/track.hpp"

// The short texts inside a skeleton file: tracks, events and colours. Everything here throws SkeletonError.

namespace moss {

template <class... Args>
[[noreturn]] void refuse_skeleton(fmt::format_string<Args...> reason, Args&&... args) {
  throw SkeletonError(fmt::format(reason, std::forward<Args>(args)...));
}

/// The pieces between the separators, trimmed, without the empty ones.
std::vector<std::string_view> split_notation(std::string_view text, char separator);

/// "#RRGGBB".
Color parse_slot_color(std::string_view text);

/// Gives the number of the picture of that name.
using PictureNumbers = std::function<int(std::string_view name)>;

/// One track for each Channel that the named channel of the format stands for ("move": x and y), as if for
/// bone 0 and without a start.
std::vector<Track> parse_tracks(std::string_view channel, std::string_view text, int frames,
                                const PictureNumbers& pictures);

struct TimedEvent {
  double frame = 0;
  AnimationEvent event;
};

std::vector<TimedEvent> parse_events(std::string_view text, int frames);

}  // namespace moss
