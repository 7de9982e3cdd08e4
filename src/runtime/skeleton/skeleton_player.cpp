/*
 * Plays one skeleton: play(), set_frame() and advance() move the time, and pose() works out what
 * to show when asked. Whatever changes the look clears posed_, and the next pose() then samples
 * the channels, places the bones and dresses the slots, each step using the results of the one
 * before. The buffers are mutable, so the const methods fill them too.
 */
#include "runtime/skeleton/skeleton_player.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "runtime/skeleton/channel.hpp"
#include "runtime/skeleton/rig.hpp"

namespace moss {
namespace {

/// Keeps the longest chain of bones from overflowing.
constexpr double max_scale = 1000;

// Clamps because a colour channel can leave the range: 260.4 gives 255, and 127.5 rounds to 128.
int color_byte(double value) {
  return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

// The buffers get their final sizes here, as the rig never changes. skeleton_ must stay the first
// member, since the others call rig() while being initialised.
SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const Skeleton> skeleton)
    : skeleton_(std::move(skeleton)),
      tints_(rig().slot_bones.size()),
      channels_(rig().rest.size()),
      bones_(rig().bones.size()),
      pose_(rig().slot_bones.size()) {
  set_skin(default_skin);
  play(rig().start);
}

const Skeleton& SkeletonPlayer::skeleton() const {
  return *skeleton_;
}

void SkeletonPlayer::play(std::string_view animation, double fade_frames) {
  const bool fades = fade_frames > 0 && std::isfinite(fade_frames);
  if (fades) {
    // Must come before the animation changes. A fade still running is sampled as mixed so far, so
    // the new one starts from what is on show.
    sample_channels();
    faded_from_.resize(channels_.size());
    for (int i = 0; i < std::ssize(channels_); ++i) faded_from_[i] = channel(i);
  }

  const std::optional<int> found = rig().animation_names.find(animation);
  animation_ = found ? &rig().animations[*found] : &rig().standing_still;
  animation_name_ = animation;
  // Ends an old fade, so that the sample below holds the new animation alone.
  fade_left_ = 0;
  set_frame(0);
  if (!fades) return;

  // A wheel that has spun must not unwind: fade the short way round.
  sample_channels();
  for (const int bone : rig().parents_first) {
    const int turn = channel_index(bone, Channel::turn);
    faded_from_[turn] = channel(turn) + turn_between(channel(turn), faded_from_[turn]);
  }
  fade_left_ = fade_frames_ = fade_frames;
}

const std::string& SkeletonPlayer::animation() const {
  return animation_name_;
}

int SkeletonPlayer::frame_count() const {
  return animation_->frames;
}

double SkeletonPlayer::frame() const {
  return frame_;
}

void SkeletonPlayer::set_frame(double frame) {
  elapsed_ = frame_ = frame > 0 ? std::min<double>(frame, frame_count()) : 0;
  const std::vector<double>& frames = animation_->event_frames;
  // Skips events up to and including this frame, except at 0, where an event on frame 0 is still
  // to come. With events at 0, 10 and 20, frame 10 gives index 2 and frame 0 gives index 0.
  next_event_ = frame_ == 0 ? 0 : std::upper_bound(frames.begin(), frames.end(), frame_) - frames.begin();
  posed_ = false;
}

SkeletonPlayer::Progress SkeletonPlayer::advance(double frames) {
  if (frames <= 0 || !std::isfinite(frames)) {
    // Only a fade that was still running changes the pose.
    if (std::exchange(fade_left_, 0) > 0) posed_ = false;
    return {};
  }
  frame_ += frames;
  elapsed_ += frames;
  fade_left_ = std::max(0.0, fade_left_ - frames);
  posed_ = false;

  const std::size_t first = next_event_;
  const std::vector<double>& due = animation_->event_frames;
  while (next_event_ < due.size() && at_least(frame_, due[next_event_])) ++next_event_;
  const Progress progress{.events = std::span(animation_->events).subspan(first, next_event_ - first),
                          .ended = at_least(frame_, frame_count())};
  // With 30 frames, going from 28 by 5 reaches 33 and wraps to 3. A step across several loops
  // still ends only once and raises each event at most once.
  if (progress.ended) {
    // The new loop's first events wait for the next advance: the end may well start another animation.
    frame_ = std::fmod(std::max<double>(frame_, frame_count()), frame_count());
    next_event_ = 0;
  }
  return progress;
}

void SkeletonPlayer::set_skin(std::string_view skin) {
  // The lookup always succeeds, since every rig starts with the default skin. The name asked for
  // is kept below, even if it is unknown.
  skin_ = &rig().skins.find(skeleton_->has_skin(skin) ? skin : default_skin)->second;
  skin_name_ = skin;
  posed_ = false;
}

const std::string& SkeletonPlayer::skin() const {
  return skin_name_;
}

void SkeletonPlayer::set_slot_color(int slot, Color color, double alpha) {
  // Takes a place in the slot stack, not a bone number, and throws std::out_of_range for a bad
  // one.
  tints_.at(slot) = {color, alpha};
  posed_ = false;
}

std::span<const PosedSlot> SkeletonPlayer::pose() const {
  if (!posed_) {
    sample_channels();
    place_bones();
    dress_slots();
    posed_ = true;
  }
  return pose_;
}

Vec2 SkeletonPlayer::bone_origin(int bone) const {
  // Called for its effect of bringing bones_ up to date.
  pose();
  return bones_.at(bone).transform.origin;
}

void SkeletonPlayer::sample_channels() const {
  // An empty channel is one that the animation leaves alone, and it falls back to its rest value
  // below. Old values would otherwise linger.
  std::fill(channels_.begin(), channels_.end(), std::nullopt);
  animation_->sample(frame_, elapsed_, channels_);

  const std::vector<double>& rest = rig().rest;
  // Falls from 1 to 0 over the fade: with 3 of 12 frames left, 0.25 eases to about 0.16.
  const double old_share = fade_left_ > 0 ? eased(Ease::smooth, fade_left_ / fade_frames_) : 0;
  for (int i = 0; i < std::ssize(channels_); ++i) {
    const double value = channels_[i].value_or(rest[i]);
    // Discrete channels have nothing between two values, so they switch at once.
    const bool fades = old_share > 0 && !is_discrete(channel_at(i));
    channels_[i] = fades ? approach(value, faded_from_[i], old_share) : value;
  }
}

void SkeletonPlayer::place_bones() const {
  for (const int index : rig().parents_first) {
    const Bone& bone = rig().bones[index];
    const auto value = [&](Channel which) { return channel(channel_index(index, which)); };
    const Vec2 at = bone.at + Vec2{value(Channel::x), value(Channel::y)};
    const Vec2 scale = bone.scale * Vec2{value(Channel::scale_x), value(Channel::scale_y)};
    const double clockwise = bone.angle + value(Channel::turn);

    // Parents come first in this order, so the parent's entry already belongs to this pose.
    const PlacedBone parent = bone.parent ? bones_[*bone.parent] : PlacedBone{};
    bones_[index] = {
        parent.transform * Transform::place(at, glm::clamp(scale, -max_scale, max_scale), -clockwise),
        parent.alpha * std::clamp(value(Channel::alpha), 0.0, 1.0)};
  }
}

void SkeletonPlayer::dress_slots() const {
  const std::vector<int>& slot_bones = rig().slot_bones;
  const auto value = [&](int slot, Channel which) { return channel(channel_index(slot_bones[slot], which)); };

  bool reordered = false;
  for (int slot = 0; slot < std::ssize(pose_); ++slot) {
    const int bone = slot_bones[slot];
    const int picture = static_cast<int>(value(slot, Channel::show));
    // Looked up once only, so a replacement is not itself replaced. Hidden slots stay hidden, as
    // skins list only real pictures.
    const auto replacement = skin_->replacements.find(picture);
    const Color color =
        Color::rgb(color_byte(value(slot, Channel::red)), color_byte(value(slot, Channel::green)),
                   color_byte(value(slot, Channel::blue)));
    // Refills the pose in stack order, which undoes any earlier sorting.
    pose_[slot] = {.slot = slot,
                   .picture = replacement == skin_->replacements.end() ? picture : replacement->second,
                   .transform = bones_[bone].transform,
                   .color = tints_[slot].color.value_or(color),
                   .alpha = bones_[bone].alpha * tints_[slot].alpha,
                   .in_bounds = rig().bones[bone].in_bounds};
    reordered = reordered || value(slot, Channel::order) != 0;
  }
  if (!reordered) return;

  // A slot that moves passes the one whose place it reaches.
  const auto place = [&](const PosedSlot& posed) {
    // Slot 1 moved by 2 gets (3, 2) and lands after slot 3 at (3, 0). Slot 3 moved by -2 gets (1,
    // -2) and lands before slot 1.
    const double moved = value(posed.slot, Channel::order);
    return std::pair(posed.slot + moved, moved);
  };
  std::sort(pose_.begin(), pose_.end(),
            [&](const PosedSlot& a, const PosedSlot& b) { return place(a) < place(b); });
}

}  // namespace moss
