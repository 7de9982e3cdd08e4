/*
 * Turns an animation event into a sound file, taking a random variant where the package has some,
 * and plays it at a slightly varied pitch.
 */
#include "pet_home/pet/animation_voice.hpp"

#include <vector>

#include "core/dialogs/dlg.hpp"
#include "core/sound/fsnd.hpp"

namespace moss {
namespace {

constexpr double event_gain = 0.5;

std::string without(std::string text, std::string_view part) {
  // The search goes on from the place of the cut. An empty part would match for ever, so callers
  // must pass some text.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
  return text;
}

}  // namespace

std::string choose_file_name(Game& game, std::string_view key) {
  const std::string name = without(std::string(key), "sfx/");
  std::vector<std::string> variants = game.platform.package.list(fileDir, "*#*.ogg");
  std::erase_if(variants, [&](const std::string& file) { return file.find(name) == std::string::npos; });
  return std::string(fileDir) + (variants.empty() ? name + ".ogg" : game.random.pick(variants));
}

void voice_animation_event(Game& game, const AnimationEvent& event) {
  // Tested before the other sounds are stopped, so that an event during a dialog cuts nothing off.
  if (game.world.exists<Dlg>()) return;
  stop_streamed_sounds(game);
  const std::string file = choose_file_name(game, event.text.empty() ? event.name : event.text);
  sndPlay(game, file, {.gain = event_gain, .pitch = random_voice_pitch(game)});
}

double random_voice_pitch(Game& game) {
  return game.random.real(0.9, 1);
}

}  // namespace moss
