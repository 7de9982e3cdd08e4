/*
 * Guides the player's eye and finger to furniture: an arrow hangs over the target, and a tap on it
 * puts up a hand that drags from the pet to the marked point. Arrows are looked up in the world
 * rather than kept here.
 */
#include "pet_home/tutorial/house_hints.hpp"

#include "core/hints/help_arrow.hpp"
#include "core/hints/hnd.hpp"
#include "pet_home/house/drop_targets.hpp"
#include "pet_home/hud/need_buble.hpp"
#include "pet_home/pet/green_character.hpp"

namespace moss {
namespace {

constexpr Vec2 hand_above_pet{0, -80};
constexpr Vec2 arrow_above_target{0, -40};

}  // namespace

Hnd& show_pet_drag(GreenCharacter& pet, Vec2 to) {
  return show_drag_hint(pet.game(), pet.position() + hand_above_pet, to);
}

void point_at(const DecorForDnd& target, GreenCharacter& pet) {
  auto& arrow = instance_create<HelpArrow>(pet.game(), target.position() + arrow_above_target, pet.depth + 1);
  // The arrow can outlive the pet, hence the handle and the test.
  arrow.on_tap_in_view = [pet = Handle(pet)](Vec2 marked) {
    if (!pet) return;
    cancel_hint_hands(pet->game());
    show_pet_drag(*pet, marked);
  };
  arrow.on_tap_at_edge = pet.world().to_all<NeedBuble>(&NeedBuble::help);
}

void point_only_at(const DecorForDnd& target, GreenCharacter& pet) {
  bool is_marked = false;
  for (HelpArrow& arrow : pet.world().all<HelpArrow>()) {
    // Targets are told apart by x alone. An arrow already fading does not count as a mark, so a
    // new one is hung.
    if (!nearly_equal(arrow.x, target.x)) arrow.dest = true;
    if (!arrow.dest) is_marked = true;
  }
  if (!is_marked) point_at(target, pet);
}

void dismiss_help_arrows(Game& game) {
  for (HelpArrow& arrow : game.world.all<HelpArrow>()) arrow.dest = true;
}

}  // namespace moss
