/*
 * Creates the decor by walking the catalogue once, in its order. For each row, is_present decides
 * from the season and the saved state whether it stands in the house, and create then picks the
 * class that belongs to the row's rule.
 */
#include "pet_home/decor/interactive_control.hpp"

#include "pet_home/decor/bedroom_decor.hpp"
#include "pet_home/decor/kitchen_decor.hpp"

namespace moss {
namespace {

/// In its season the Christmas tree stands in place of the flowerbed and its soil.
bool is_present(Game& game, const DecorKind& kind) {
  const bool xmas = game.globals.xmas;
  switch (kind.traits.rule) {
    case DecorRule::christmas_tree: return xmas;
    case DecorRule::flowerbed: return !xmas;
    // Soil needs a saved state of its own as well, so it stays out of the house until one has been
    // stored.
    case DecorRule::soil: return !xmas && saved_state(game, kind) != nullptr;
    default: return true;
  }
}

void create(Game& game, const DecorKind& kind) {
  // A new rule needs a case here: is_present lets it through by default, but without a case no
  // object would be made.
  switch (kind.traits.rule) {
    case DecorRule::common: create_decor<InteracParent>(game, kind); break;
    case DecorRule::window: create_decor<WindowDecor>(game, kind); break;
    case DecorRule::sauces: create_decor<Sauses>(game, kind); break;
    case DecorRule::blender: create_decor<Blender>(game, kind); break;
    case DecorRule::christmas_tree: create_decor<Xmas>(game, kind); break;
    case DecorRule::flowerbed: create_decor<Flowerbed>(game, kind); break;
    case DecorRule::soil: create_decor<Ground>(game, kind); break;
  }
}

}  // namespace

void InteractiveControl::on_create() {
  for (const DecorKind& kind : decor_catalogue()) {
    if (is_present(game(), kind)) create(game(), kind);
  }
}

}  // namespace moss
