/*
 * Plays streamed sounds through objects that watch their own voice. sndPlay makes the object,
 * on_create starts the voice, and on_step compares its position with that of the step before to
 * notice the end. A natural end and a stall both lead to finish, which raises the callback;
 * stop_snd goes straight to destroy and so raises none.
 */
#include "core/sound/fsnd.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/data/tuning.hpp"
#include "core/sound/sound.hpp"
#include "core/util/project_files.hpp"
#include "platform/files/disk.hpp"

namespace moss {
namespace {

constexpr int stall_limit = 10;

/// Leaves a silent file under the missing name in the developers' checkout, as a list of sounds still to
/// make.
void add_placeholder(Game& game, std::string_view file) {
  const auto target = project_file(game, "datafiles", file);
  const auto silence = game.platform.package.read("sfx/empty_snd.ogg");
  if (target && silence && !is_file(*target)) replace_file(*target, *silence);
}

}  // namespace

void Fsnd::on_create() {
  sound = game().audio.play(name, {.gain = sound_setting(game()) * request_.gain, .pitch = request_.pitch});
}

void Fsnd::on_step() {
  if (post_delay_.running()) return;

  const double now = sound.position();
  // pre_pos starts at 0, so a voice that never leaves 0 is counted from the first step and given
  // up on the tenth.
  kill = now == pre_pos ? kill + 1 : 0;
  pre_pos = now;
  if (kill >= stall_limit) {
    sd(game(), "Sound stalled: " + name);
    finish();
  } else if (now > 0) {
    is_playing = true;
  } else if (is_playing && request_.post_delay > 0) {
    // While this alarm runs, on_step returns early, so the resting position is not counted as a
    // stall.
    post_delay_.set(request_.post_delay);
  } else if (is_playing) {
    finish();
  }
}

void Fsnd::finish() {
  destroy();
  request_.on_end();
}

Handle<Fsnd> sndPlay(Game& game, std::string_view file, SoundRequest request) {
  auto* sv = game.world.first<Sv>();
  if (sv && !file.starts_with("character_green")) sv->log_snd.add(file);

  if (!game.platform.package.exists(file)) {
    game.missing_assets.emplace(file);
    add_placeholder(game, file);
    request.on_end();
    return {};
  }
  return game.world.create<Fsnd>({0, 0}, default_depth, file, std::move(request));
}

void stop_streamed_sounds(Game& game) {
  game.world.for_all<Fsnd>(&Fsnd::stop_snd);
}

}  // namespace moss
