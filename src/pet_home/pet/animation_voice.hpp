#pragma once

#include <string>
#include <string_view>

namespace moss {

class Game;
struct AnimationEvent;

/// The folder of the pet's voice.
inline constexpr std::string_view fileDir = "character_green/af_actual/";

/// The sound file for an animation event's key: one of its variants, whose names hold "#" and the key, or
/// else the file named after it.
std::string choose_file_name(Game& game, std::string_view key);

/// Plays the event's sound in place of every sound file that is playing. Does nothing while a dialog is open.
void voice_animation_event(Game& game, const AnimationEvent& event);

/// A little lower at random, so that a repeated line does not sound canned.
double random_voice_pitch(Game& game);

}  // namespace moss
