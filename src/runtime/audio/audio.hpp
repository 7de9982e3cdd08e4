#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/package.hpp"
#include "platform/vec2.hpp"

namespace moss {

class Audio;
class AudioBackend;
class Playback;
struct SoundFile;
struct SoundOrigin;

/// A sound that was started. Once it has ended, and when default-made, every operation does nothing.
class Voice {
 public:
  Voice() = default;

  /// True when something was started, whether or not it still plays.
  explicit operator bool() const;

  /// True until it ends or is stopped, also while all audio is paused.
  bool is_playing() const;
  /// Seconds into the sound; 0 once it has ended.
  double position() const;
  double gain() const;
  double pitch() const;

  void set_gain(double gain) const;
  void set_pitch(double pitch) const;
  void stop() const;

 private:
  friend class Audio;
  explicit Voice(const std::shared_ptr<Playback>& playback) : playback_(playback), started_(true) {}

  std::weak_ptr<Playback> playback_;
  bool started_ = false;
};

struct PlayOptions {
  bool loop = false;
  int priority = 10;  ///< When every channel is busy, the lowest priority gives way.
  double gain = 1;
  double pitch = 1;
};

/// A place in the room from which sounds come. Its sounds stop when it goes.
class Emitter {
 public:
  explicit Emitter(Audio& audio);
  ~Emitter();
  Emitter(const Emitter&) = delete;
  Emitter& operator=(const Emitter&) = delete;

  Voice play(std::string_view path, const PlayOptions& options = {});
  void set_position(Vec2 position);
  /// These multiply the gain and pitch of each of its sounds.
  void set_gain(double gain);
  void set_pitch(double pitch);
  double gain() const;
  double pitch() const;

 private:
  Audio& audio_;
  std::shared_ptr<SoundOrigin> origin_;
  std::vector<Voice> voices_;
};

/// Plays packaged OGG files: short ones from memory, long ones as streams. Positions and ends are counted in
/// steps, so the game runs the same with and without a sound device.
class Audio {
 public:
  enum class Output {
    device,  ///< The sound device; silent when there is none.
    silent,  ///< Nothing is decoded, but sounds advance by one step at each update and end on time.
  };

  /// Until `lets_sound_play` says yes, sounds play as on the silent output; those that play then become
  /// audible from where they have got to. Without it they are heard at once.
  Audio(const Package& package, Output output, std::function<bool()> lets_sound_play = {});
  Audio(const Package& package, std::unique_ptr<AudioBackend> backend,
        std::function<bool()> lets_sound_play = {});
  ~Audio();

  /// A file that is missing or unreadable gives an empty voice.
  Voice play(std::string_view path, const PlayOptions& options = {});
  bool is_playing(std::string_view path) const;
  /// Stops every voice of that file.
  void stop(std::string_view path);

  /// Holds the sounds that play now. Does not nest: one resume undoes every pause.
  void pause_all();
  void resume_all();
  bool is_paused() const;
  /// While the game is out of sight every sound holds where it is, whatever the game pauses or resumes
  /// meanwhile, and the sound device rests. Back in sight, what the game has not paused plays on.
  void set_away(bool away);

  void set_listener(Vec2 position);

  /// Once a step. New sounds become audible here, with the gain and pitch that they were given meanwhile.
  void update();

  /// Told of every sound that starts.
  std::function<void(std::string_view path)> on_play;

  /// How many sounds play at once.
  static constexpr std::size_t channel_count = 128;

 private:
  friend class Emitter;

  Voice start(std::string_view path, const PlayOptions& options, std::shared_ptr<const SoundOrigin> origin);
  const SoundFile* find_file(std::string_view path);
  bool make_room_for(int priority);

  const Package& package_;
  std::unique_ptr<AudioBackend> backend_;
  std::function<bool()> lets_sound_play_;                              ///< Empty once it has said yes.
  std::unordered_map<std::string, std::unique_ptr<SoundFile>> files_;  ///< Null for a file that cannot play.
  std::vector<std::shared_ptr<Playback>> playbacks_;                   ///< Oldest first.
  Vec2 listener_{};
  bool paused_ = false;
  bool away_ = false;
};

}  // namespace moss
