/*
 * Runs a cycle for a pet that stands idle: three seconds of pause, a spoken line for its want,
 * then the next pause once the line has ended. Leaving idle cancels the pause and starts the cycle
 * afresh.
 */
#include "pet_home/pet/need_voice.hpp"

#include <fmt/format.h>

#include "core/dialogs/dlg.hpp"
#include "core/sound/sound.hpp"
#include "pet_home/pet/animation_voice.hpp"

namespace moss {
namespace {

constexpr int pause_steps = seconds(3);
constexpr double line_gain = 0.6;

using Takes = std::array<std::string_view, 2>;
// Boredom has a single line, given twice to fill both takes.
constexpr PerNeed<Takes> lines{
    .hunger = {"need_food_1", "need_food_2"},
    .toilet = {"need_toilet_1", "need_toilet_2"},
    .dirt = {"need_wash_1", "need_wash_2"},
    .tiredness = {"need_sleep_1", "need_sleep_2"},
    .boredom = {"need_play_trampoline", "need_play_trampoline"},
};

}  // namespace

void NeedVoice::step() {
  if (pet_.status != CharStatus::idle) {
    pause_.cancel();
    three_second_started = false;
  } else if (!pause_.running() && !three_second_started) {
    pause_.set(pause_steps);
  }
  if (idle_sound && !idle_sound->is_playing()) three_second_started = false;
}

void NeedVoice::speak() {
  if (pet_.status != CharStatus::idle) return;
  three_second_started = true;
  if (!pet_.want) return;

  Game& game = pet_.game();
  if (idle_sound) idle_sound->stop();
  idle_sound = snd(game, fmt::format("{}sounds/{}.ogg", fileDir, game.random.pick(lines[*pet_.want])));
  // During a dialog the line is still started, but silently, so that the cycle goes on.
  idle_sound->set_gain(game.world.exists<Dlg>() ? 0 : sound_setting(game) * line_gain);
  idle_sound->set_pitch(random_voice_pitch(game));
}

}  // namespace moss
