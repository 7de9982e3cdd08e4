#pragma once

#include <cstdint>

#include "platform/platform.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/background_work.hpp"
#include "runtime/graphics/renderer.hpp"
#include "runtime/math/random.hpp"
#include "runtime/missing_assets.hpp"
#include "runtime/screen.hpp"
#include "runtime/world/world.hpp"

namespace moss {

/// The runtime: its parts, and the order of a step. Needs a current OpenGL context for as long as it lives.
class Engine {
 public:
  /// `workers` are the background's.
  Engine(const Platform& host, Audio::Output sound_output,
         BackgroundWork::Workers workers = BackgroundWork::Workers::threads);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const Platform platform;
  Random random;
  BackgroundWork background;
  TextRenderer text;
  Renderer renderer;
  Audio audio;
  MissingAssets missing_assets;
  World world;
  Screen screen;

  /// Enters the first room.
  void start(RoomId room);
  /// One thirtieth of a second.
  void step();
  /// Out of sight, no step runs and every sound holds; the errands in the background are done at once, so
  /// that what they write is there should the system end the game meanwhile.
  void set_away(bool away);
  std::int64_t step_count() const { return step_count_; }

 private:
  void deliver_messages();
  void deliver_keys();

  std::int64_t step_count_ = 0;
};

}  // namespace moss
