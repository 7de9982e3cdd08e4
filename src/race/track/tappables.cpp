/*
 * Handles scenery that waits to be set off, and the unseen box that can do it. A tap calls press
 * directly; a wheel in an SpTrigger calls trigger on the object that spawned it, which for a
 * Tappable ends in the same press. What follows the animation is up to each kind.
 */
#include "race/track/tappables.hpp"

namespace moss {
namespace {

// Tappable keeps a reference to its kind, so these must live as long as the program.
constexpr TappableKind balloons{
    .look = {"spr_race_ballons", "sprites/baloon.json", "balloons"},
    .click_size = {240, 310},
    .debug_line = "взлет шаров",
    .sound = "race_sfx/snd_ballons.ogg",
};
constexpr TappableKind cannon{
    .look = {"spr_race_cannon", "sprites/cannon.json", "cannon"},
    .click_size = {220, 220},
    .debug_line = "выстрел пушки",
    .sound = "race_sfx/snd_cannon.ogg",
};
// Has no debug line, so announce only plays its sound.
constexpr TappableKind paint_puddle{
    .look = {"spr_race_colored_puddle", "sprites/colored_puddle.json", "colored_puddle"},
    .click_size = {200, 160},
    .sound = "race_sfx/snd_paint_splatter.ogg",
};

}  // namespace

SpBallons::SpBallons() : Tappable(balloons) {}
SpCannon::SpCannon() : Tappable(cannon) {}
SpLujaCraski::SpLujaCraski() : Tappable(paint_puddle) {}

Tappable::Tappable(const TappableKind& kind)
    : TrackObject(kind.look), click_box(Rect::around({0, 0}, kind.click_size)), kind_(kind) {}

void Tappable::on_create() {
  TrackObject::on_create();
  // The base call has just started the animation; this stops it on its first frame until the
  // press.
  puppet.hold_frame(0);
}

bool Tappable::press() {
  // The first press finds md false and goes on; any later one returns false and changes nothing.
  if (std::exchange(md, true)) return false;
  puppet.speed = 1;
  announce(kind_.debug_line, kind_.sound);
  return true;
}

void Tappable::draw_in_world(Renderer& renderer) {
  self_draw(renderer);
  if (ud_get(game(), "draw_phy_debug", 0) != 0)
    renderer.fill_rect(click_box.moved(position()), colors::white, 0.5);
}

// Replaces the base arm, so the record's angle is not applied and its scales serve as the box's
// size.
void SpTrigger::arm() {
  bind_sensor(Polygon::box(Rect::at({0, 0}, {data->xscale, data->yscale})));
}

void SpTrigger::trigger() {
  // The handle is checked because the spawner may be gone by the time a wheel arrives.
  if (parrent) parrent->trigger();
}

void SpTrigger::on_hit() {
  trigger();
  destroy();
}

}  // namespace moss
