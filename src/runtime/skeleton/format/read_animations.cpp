/*
 * Reads the animations of all files into the rig in two passes. The first declares every name, so
 * that "after" and "with" can refer to animations further down or in another file. The second
 * reads each animation once, going first into its relatives when it needs them finished. Tracks
 * from the file are bound to bones, layers are gathered, and then the end of the "after" animation
 * is carried over. One budget of tracks and keys covers the whole run.
 */
#include <algorithm>

#include "runtime/skeleton/format/readers.hpp"
#include "runtime/skeleton/format/skeleton_file.hpp"

namespace moss {
namespace {

using Json = SkeletonFile::Json;

constexpr int max_animations = 1024;
constexpr int max_frames = 100'000;
constexpr std::size_t max_layers = 32;
constexpr int max_chain = 64;  ///< Of animations that wait for the next to be read.
constexpr std::size_t max_tracks_and_keys = 500'000;

class AnimationReader {
 public:
  explicit AnimationReader(Rig& rig) : rig_(rig) {}

  void declare(const SkeletonFile& file) {
    for (const auto& [name, json] : SkeletonFile::members(file.json, "animations")) {
      if (rig_.animation_names.find(name)) refuse_skeleton("two animations are named \"{}\"", name);
      if (rig_.animation_names.add(name) >= max_animations) {
        refuse_skeleton("more than {} animations", max_animations);
      }
      // Names and declarations are added in step, so one index serves both as well as
      // `rig_.animations`. The pointers lead into the files, which must stay in place until `read`
      // is done.
      declared_.push_back({&file, &json});
    }
  }

  void read() {
    // Sized once before the reading, because layers keep the addresses of animations and growth
    // would move them.
    rig_.animations.resize(declared_.size());
    for (int index = 0; index < std::ssize(declared_); ++index) finished(index, 0);
  }

 private:
  enum class State { waiting, reading, done };
  struct Declared {
    const SkeletonFile* file = nullptr;
    const Json* json = nullptr;
    State state = State::waiting;
  };

  /// Reads the animation unless that has happened.
  const Animation& finished(int index, int depth) {
    Declared& declared = declared_[index];
    Animation& animation = rig_.animations[index];
    if (declared.state == State::done) return animation;
    read_within("file", declared.file->path, [&] {
      read_within("animation", rig_.animation_names.names()[index], [&] {
        // Meeting an animation that is still being read means that it depends on itself: A after B
        // and B with A come back to A here.
        if (declared.state == State::reading) refuse_skeleton("\"after\" and \"with\" form a cycle");
        // Each relative is read by a nested call, so the limit also bounds the depth of the call
        // stack.
        if (depth > max_chain)
          refuse_skeleton("\"after\" and \"with\" form a chain of more than {}", max_chain);
        declared.state = State::reading;
        read_members(declared, animation);
        // Comes after the members, since `continue_from` needs the animation's own tracks to tell
        // which channels are left to hold. The nested reads also overwrite `keyed_`, which is
        // finished with by now.
        read_relatives(*declared.json, animation, depth + 1);
        declared.state = State::done;
      });
    });
    return animation;
  }

  void read_members(const Declared& declared, Animation& animation) {
    const Json& json = *declared.json;
    const Json& frames = json.at("frames");
    // Compared as a double, before the conversion to int could cut a huge number down to one in
    // range.
    if (!frames.is_number_integer() || frames.get<double>() < 1 || frames.get<double>() > max_frames) {
      refuse_skeleton("\"frames\" must be a whole number from 1 to {}", max_frames);
    }
    animation.frames = frames;

    keyed_.assign(rig_.rest.size(), false);
    for (const auto& member : json.get_ref<const Json::object_t&>()) {
      const std::string& key = member.first;
      if (key.find('.') != std::string::npos) {
        read_within("track", key, [&] { read_track(*declared.file, key, member.second, animation); });
      } else if (key == "events") {
        read_within("track", key, [&] { read_events(member.second, animation); });
      } else if (key != "frames" && key != "after" && key != "with") {
        refuse_skeleton("unknown member \"{}\"", key);
      }
    }
  }

  void read_track(const SkeletonFile& file, std::string_view key, const Json& value, Animation& animation) {
    // The last dot separates the channel, so bone names may contain dots: "arm.left.turn" is the
    // channel "turn" of "arm.left".
    const std::size_t dot = key.rfind('.');
    const std::vector<Track> tracks =
        parse_tracks(key.substr(dot + 1), value.is_number() ? value.dump() : value.get<std::string>(),
                     animation.frames, [&](std::string_view name) { return file.add_picture(name, rig_); });
    const std::vector<std::string_view> names = split_notation(key.substr(0, dot), ',');
    if (names.empty()) refuse_skeleton("names no bone or slot");
    for (const std::string_view name : names) {
      // Every name gets its own copy: "arm, leg.move" adds four tracks, x and y for each bone.
      for (const Track& track : tracks) add_track(name, track, animation);
    }
  }

  void add_track(std::string_view name, Track track, Animation& animation) {
    const std::optional<int> bone = rig_.bone_names.find(name);
    if (!bone) refuse_skeleton("unknown bone or slot \"{}\"", name);
    const Channel channel = channel_at(track.channel);
    if (is_slot_channel(channel) && !rig_.bones[*bone].is_slot) refuse_skeleton("\"{}\" is not a slot", name);

    // The parser numbers channels as if for bone 0. With 11 channels to a bone, "turn" moves from
    // 2 to 3 * 11 + 2 = 35 for bone 3.
    track.channel = channel_index(*bone, channel);
    // Compares single channels, so "arm.move" and "arm.x" clash although their keys differ.
    if (keyed_[track.channel]) refuse_skeleton("another track keys the same channel of \"{}\"", name);
    keyed_[track.channel] = true;
    // Discrete channels get no start here; only `continue_from` can give them one.
    if (!is_discrete(channel)) track.start = rig_.rest[track.channel];
    spend(1 + track.keys.size());
    animation.tracks.push_back(std::move(track));
  }

  void read_events(const std::string& text, Animation& animation) {
    for (auto& [frame, event] : parse_events(text, animation.frames)) {
      spend(1);
      animation.event_frames.push_back(frame);
      // The animation keeps the address of the event, so `rig_.events` must not move its elements
      // as it grows.
      animation.events.push_back(&rig_.events.emplace_back(std::move(event)));
    }
  }

  void read_relatives(const Json& json, Animation& animation, int depth) {
    for (const Json& name : SkeletonFile::elements(json, "with")) {
      const Animation& layer = finished(find_animation(name), depth);
      // Deeper layers go in first, to lie underneath. If "walk" plays with "breathe", then "run"
      // with "walk" and "breathe" gets breathe, walk: the repeated layer keeps its first place.
      for (const Animation* deeper : layer.layers) add_layer(deeper, animation);
      add_layer(&layer, animation);
    }
    if (json.contains("after")) {
      // Runs after the "with" loop because the handover looks at this animation's layers.
      animation.continue_from(finished(find_animation(json["after"]), depth), rig_.rest.size());
      // Counts the whole list again, with the tracks just added for held channels.
      spend(animation.tracks.size());
    }
  }

  static void add_layer(const Animation* layer, Animation& animation) {
    std::vector<const Animation*>& layers = animation.layers;
    if (std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
    // Tested after the insertion, so 32 layers pass and the next one is refused.
    if (layers.size() > max_layers) refuse_skeleton("more than {} animations play underneath", max_layers);
  }

  int find_animation(const std::string& name) const {
    if (const std::optional<int> index = rig_.animation_names.find(name)) return *index;
    refuse_skeleton("unknown animation \"{}\"", name);
  }

  /// Shared tracks and `after` multiply what a file says, so its size alone does not bound the memory.
  void spend(std::size_t items) {
    spent_ += items;
    if (spent_ > max_tracks_and_keys) refuse_skeleton("more than {} tracks and keys", max_tracks_and_keys);
  }

  Rig& rig_;
  std::vector<Declared> declared_;
  std::vector<bool> keyed_;  ///< The channels of the animation whose members are being read.
  std::size_t spent_ = 0;
};

}  // namespace

void read_animations(std::span<const SkeletonFile> files, Rig& rig) {
  AnimationReader reader(rig);
  for (const SkeletonFile& file : files) read_within("file", file.path, [&] { reader.declare(file); });
  reader.read();
}

}  // namespace moss
