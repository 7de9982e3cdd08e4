#pragma once

namespace moss {

/// One number of a bone that can be animated. A pose is a flat list of them, bone after bone.
enum class Channel { x, y, turn, scale_x, scale_y, alpha, red, green, blue, show, order };

inline constexpr int channels_per_bone = static_cast<int>(Channel::order) + 1;

/// No number in a skeleton file or a pose lies further from zero.
inline constexpr double max_channel_value = 1e6;

/// The value of `show` for an empty slot.
inline constexpr int no_picture = -1;

constexpr int channel_index(int bone, Channel channel) {
  return bone * channels_per_bone + static_cast<int>(channel);
}

constexpr Channel channel_at(int index) {
  return static_cast<Channel>(index % channels_per_bone);
}

/// Whether the channel jumps from value to value, having nothing in between.
constexpr bool is_discrete(Channel channel) {
  return channel == Channel::show || channel == Channel::order;
}

/// Whether only a slot has the channel. Animations do not mix in these: the upper one wins.
constexpr bool is_slot_channel(Channel channel) {
  return channel >= Channel::red;
}

}  // namespace moss
