#pragma once

#include "pet_home/pet/new_green_character.hpp"

namespace moss {

/// Writes the needs, and the names of the rates in force, along the bottom of the view.
void draw_needs_overlay(Renderer& renderer, const GreenCharacter& pet);

void on_developer_key(NewGreenCharacter& pet, Key key);

/// Logs the names of the events in the pet's animations.
void log_skeleton_events(const GreenCharacter& pet);
void log_animation_event(const GreenCharacter& pet, const AnimationEvent& event);

}  // namespace moss
