#pragma once

#include "platform/vec2.hpp"

namespace moss {

class DecorForDnd;
class Game;
class GreenCharacter;
class Hnd;

/// A hand that drags from the pet to the point.
Hnd& show_pet_drag(GreenCharacter& pet, Vec2 to);

/// Hangs an arrow over the target. A tap on it shows the drag, or first brings the target into view.
void point_at(const DecorForDnd& target, GreenCharacter& pet);
/// As point_at, unless an arrow hangs there already; every other arrow fades out.
void point_only_at(const DecorForDnd& target, GreenCharacter& pet);
void dismiss_help_arrows(Game& game);

}  // namespace moss
