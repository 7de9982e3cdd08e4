/*
 * Starts sounds by path, keeps the list of them and moves them forward at each update. A path is
 * looked up in the package once and the result kept; a start then makes a Playback that
 * `playbacks_` owns, while a Voice holds only a weak pointer and so may outlive its sound. An
 * Emitter shares one SoundOrigin with its sounds, so a change to it reaches them at their next
 * step. `update` first gives channels to sounds that had to wait for them, then steps the whole
 * list, then drops what is spent.
 */
#include "runtime/audio/audio.hpp"

#include <algorithm>
#include <utility>

#include "platform/ascii.hpp"
#include "runtime/audio/ogg_reader.hpp"
#include "runtime/audio/openal_backend.hpp"
#include "runtime/audio/playback.hpp"

namespace moss {
namespace {

std::unique_ptr<AudioBackend> make_backend(Audio::Output output) {
  if (output == Audio::Output::device) {
    if (auto device = OpenAlBackend::open_device()) return device;
  }
  return std::make_unique<SilentBackend>();
}

// Opens the file only to learn its length and that it can be decoded; the reader is closed again
// on return.
std::unique_ptr<SoundFile> examine(const Package& package, const std::string& name) {
  const auto location = package.locate(name);
  const auto reader = location ? OggReader::open(*location) : nullptr;
  if (!reader) return nullptr;
  return std::make_unique<SoundFile>(SoundFile{name, *location, reader->seconds()});
}

// An ended sound can stay in the list while its tail is heard, so a live pointer alone does not
// mean that it plays.
std::shared_ptr<Playback> while_playing(const std::weak_ptr<Playback>& handle) {
  auto playback = handle.lock();
  return playback && playback->is_playing() ? playback : nullptr;
}

}  // namespace

Voice::operator bool() const {
  return started_;
}

bool Voice::is_playing() const {
  return while_playing(playback_) != nullptr;
}

double Voice::position() const {
  const auto playback = while_playing(playback_);
  return playback ? playback->position() : 0;
}

double Voice::gain() const {
  const auto playback = while_playing(playback_);
  return playback ? playback->options.gain : 0;
}

double Voice::pitch() const {
  const auto playback = while_playing(playback_);
  return playback ? playback->options.pitch : 1;
}

void Voice::set_gain(double gain) const {
  if (const auto playback = while_playing(playback_)) playback->options.gain = gain;
}

void Voice::set_pitch(double pitch) const {
  if (const auto playback = while_playing(playback_)) playback->options.pitch = pitch;
}

void Voice::stop() const {
  if (const auto playback = while_playing(playback_)) playback->stop();
}

Emitter::Emitter(Audio& audio) : audio_(audio), origin_(std::make_shared<SoundOrigin>()) {}

Emitter::~Emitter() {
  for (const Voice& voice : voices_) voice.stop();
}

Voice Emitter::play(std::string_view path, const PlayOptions& options) {
  // Keeps the list from growing with every sound, and drops the empty voices that failed starts
  // left in it.
  std::erase_if(voices_, [](const Voice& voice) { return !voice.is_playing(); });
  return voices_.emplace_back(audio_.start(path, options, origin_));
}

void Emitter::set_position(Vec2 position) {
  origin_->position = position;
}

void Emitter::set_gain(double gain) {
  origin_->gain = gain;
}

void Emitter::set_pitch(double pitch) {
  origin_->pitch = pitch;
}

double Emitter::gain() const {
  return origin_->gain;
}

double Emitter::pitch() const {
  return origin_->pitch;
}

Audio::Audio(const Package& package, Output output, std::function<bool()> lets_sound_play)
    : Audio(package, make_backend(output), std::move(lets_sound_play)) {}

Audio::Audio(const Package& package, std::unique_ptr<AudioBackend> backend,
             std::function<bool()> lets_sound_play)
    : package_(package), backend_(std::move(backend)), lets_sound_play_(std::move(lets_sound_play)) {
  // If the answer is yes already, the question is dropped here, so that even the first sound gets
  // its channel in `start`.
  if (lets_sound_play_ && lets_sound_play_()) lets_sound_play_ = nullptr;
}

// Members go in reverse order of declaration: the playbacks with their channels first, then the
// files they refer to, then the backend.
Audio::~Audio() = default;

Voice Audio::play(std::string_view path, const PlayOptions& options) {
  return start(path, options, nullptr);
}

bool Audio::is_playing(std::string_view path) const {
  const std::string name = lower_case(path);
  return std::any_of(playbacks_.begin(), playbacks_.end(), [&](const auto& playback) {
    return playback->is_playing() && playback->file().name == name;
  });
}

void Audio::stop(std::string_view path) {
  const std::string name = lower_case(path);
  for (const auto& playback : playbacks_) {
    // This also cuts off the tail of an ended sound, which `Voice::stop` leaves alone. The entry
    // stays listed until `update` or `make_room_for` removes it.
    if (playback->file().name == name) playback->stop();
  }
}

void Audio::pause_all() {
  paused_ = true;
  for (const auto& playback : playbacks_) playback->hold();
}

void Audio::resume_all() {
  paused_ = false;
  for (const auto& playback : playbacks_) playback->release();
}

bool Audio::is_paused() const {
  return paused_;
}

void Audio::set_away(bool away) {
  if (std::exchange(away_, away) == away) return;
  if (away) {
    // `rest` does not mark a sound as held, so after the return those that the game paused stay
    // paused and the others continue at their next step.
    for (const auto& playback : playbacks_) playback->rest();
    backend_->rest();
  } else {
    backend_->wake();
  }
}

void Audio::set_listener(Vec2 position) {
  listener_ = position;
}

void Audio::update() {
  if (away_) return;
  if (lets_sound_play_ && lets_sound_play_()) {
    lets_sound_play_ = nullptr;
    for (const auto& playback : playbacks_) playback->hear(*backend_);
  }
  for (const auto& playback : playbacks_) playback->step(listener_);
  std::erase_if(playbacks_, [](const auto& playback) { return playback->is_spent(); });
}

Voice Audio::start(std::string_view path, const PlayOptions& options,
                   std::shared_ptr<const SoundOrigin> origin) {
  const SoundFile* file = find_file(path);
  // The file comes first, so that a path that cannot play pushes no other sound out.
  if (!file || !make_room_for(options.priority)) return {};
  // An opened channel makes no sound until the first step calls its `play`.
  auto channel = lets_sound_play_ ? nullptr : backend_->open(*file, options.loop, 0);
  Voice voice(playbacks_.emplace_back(
      std::make_shared<Playback>(*file, options, std::move(origin), std::move(channel))));
  if (on_play) on_play(path);
  return voice;
}

const SoundFile* Audio::find_file(std::string_view path) {
  const auto [entry, is_new] = files_.try_emplace(lower_case(path));
  // A failure is stored as null, so a missing file is examined only once. Entries are never
  // removed, which lets a Playback keep a reference to its file.
  if (is_new) entry->second = examine(package_, entry->first);
  return entry->second.get();
}

// Pairs compare by their first part, so an ended sound gives way before any that plays, whatever
// its priority. Among equals `min_element` finds the first, which is the oldest. If the weakest
// plays at priority 10, a new sound of 10 replaces it and one of 9 is refused.
bool Audio::make_room_for(int priority) {
  if (playbacks_.size() < channel_count) return true;
  const auto claim = [](const auto& playback) {
    return std::pair(playback->is_playing(), playback->options.priority);
  };
  const auto weakest = std::min_element(playbacks_.begin(), playbacks_.end(),
                                        [&](const auto& a, const auto& b) { return claim(a) < claim(b); });
  if (claim(*weakest) > std::pair(true, priority)) return false;
  playbacks_.erase(weakest);
  return true;
}

}  // namespace moss
