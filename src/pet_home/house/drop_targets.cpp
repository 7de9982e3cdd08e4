/*
 * Runs the furniture that can take the pet from one table, whose rows hold a target's picture,
 * place, glow, the test the pet must pass and the method that starts the action. At each step a
 * target looks for a held pet over its zone and keeps a handle to it and its sideways distance,
 * from which the glow is drawn. When the pet is let go, drop_pet() looks once more and, if the pet
 * still qualifies, starts the row's action.
 */
#include "pet_home/house/drop_targets.hpp"

#include "core/analytics/debug_log.hpp"
#include "pet_home/pet/new_green_character.hpp"

namespace moss {

struct DropTarget {
  Furniture furniture;
  std::string_view type_name;
  std::string_view sprite;
  /// The pet's animations carry matching pieces, which fit only here. The trampoline stands back so far that
  /// it stays in sight while it sinks under the pet.
  Vec2 position;
  std::string_view debug_line;

  // Both are called on the pet: the first must return true before the second may run. A target
  // glows only while the first holds, so the glow foretells what a drop would do.
  bool (GreenCharacter::*question)() const;
  void (NewGreenCharacter::*start)();
  bool waits_for_tutorial = false;
  std::optional<CharStatus> hidden_in;  ///< A toy's own status.

  // The glow, at full closeness.
  double add_scale = 0.2;
  Color color_draw = colors::lime;
  bool sinks = false;  ///< Gives way under the pet in place of swelling.
};

namespace {

constexpr double target_depth = 200;

using Pet = NewGreenCharacter;

// Of two targets under the pet the earlier takes it, so a narrow one comes before its wide neighbour.
// clang-format off
constexpr DropTarget drop_targets[]{
    {.furniture = Furniture::bed, .type_name = "DecorForDndBad", .sprite = "spr_bed",
     .position = {610, 350}, .debug_line = "SLEEP",
     .question = &Pet::is_can_sleep, .start = &Pet::start_status_sleep,
     .add_scale = 0.1},
    {.furniture = Furniture::big_ball, .type_name = "DecorForDndBigBall", .sprite = "spr_big_ball",
     .position = {1764, 440}, .debug_line = "start_status_big_ball",
     .question = &Pet::is_can_games, .start = &Pet::start_status_big_ball,
     .waits_for_tutorial = true, .hidden_in = CharStatus::big_ball},
    {.furniture = Furniture::pool, .type_name = "DecorForDndPool", .sprite = "spr_pool",
     .position = {1478, 430}, .debug_line = "start_status_pool",
     .question = &Pet::is_can_games, .start = &Pet::start_status_pool,
     .waits_for_tutorial = true, .hidden_in = CharStatus::pool},
    {.furniture = Furniture::skate, .type_name = "DecorForDndSkate", .sprite = "spr_skate",
     .position = {2112, 470}, .debug_line = "start_status_skate",
     .question = &Pet::is_can_games, .start = &Pet::start_status_skate,
     .hidden_in = CharStatus::skate},
    {.furniture = Furniture::trampoline, .type_name = "DecorForDndTrampolino", .sprite = "spr_trampoline",
     .position = {2425, 360}, .debug_line = "TRAMPOLINO",
     .question = &Pet::is_can_games, .start = &Pet::start_status_trampoline,
     .waits_for_tutorial = true, .hidden_in = CharStatus::trampoline, .sinks = true},
    {.furniture = Furniture::table, .type_name = "DecorForDndKitchenTable", .sprite = "spr_kitchen_table",
     .position = {3104, 424}, .debug_line = "IN_KITCHEN",
     .question = &Pet::is_can_start_status_in_kitchen, .start = &Pet::start_status_in_kitchen},
    {.furniture = Furniture::fridge, .type_name = "DecorForDndKitchenFridge", .sprite = "spr_fridge",
     .position = {3532, 270}, .debug_line = "IN_FRIDGE",
     .question = &Pet::is_can_start_status_in_fridge, .start = &Pet::start_status_in_fridge},
    {.furniture = Furniture::toilet, .type_name = "DecorForDndToilet", .sprite = "spr_toilet",
     .position = {4610, 315}, .debug_line = "TOILET",
     .question = &Pet::is_can_toilet, .start = &Pet::start_status_toilet,
     .add_scale = 0.4, .color_draw = colors::green},
    {.furniture = Furniture::bath, .type_name = "DecorForDndBath", .sprite = "spr_bath",
     .position = {5220, 425}, .debug_line = "WASH",
     .question = &Pet::is_can_wash, .start = &Pet::start_status_wash,
     .add_scale = 0.1, .color_draw = colors::green},
};
// clang-format on

constexpr double glow_alpha = 0.5;
// Sink and shrink at full closeness. At a closeness of 0.5 the trampoline is drawn 82.5 lower and
// its scale is 0.1 less.
constexpr double sink_depth = 165;
constexpr double sink_shrink = 0.2;

}  // namespace

Furniture DecorForDnd::furniture() const {
  return kind_.furniture;
}

std::string DecorForDnd::type_name() const {
  return std::string(kind_.type_name);
}

void DecorForDnd::on_create() {
  mt_enable = false;
  set_sprite(sprite_asset(game(), kind_.sprite));
}

Rect DecorForDnd::zone() const {
  return Rect::around(position(), bbox().size());
}

double DecorForDnd::cpd_get() const {
  // Falls off linearly from the centre line to the zone's edge: with a zone 200 wide and a pet 25
  // to the side, 1 - 25 / 100 = 0.75. The boxes can overlap while the pet's x is outside the zone,
  // which would go below zero, hence the lower bound. With no pet near, the cleared distance would
  // give 0.99, so on_draw() checks near_dnd() first.
  return std::clamp(1 - collision_point_distance / (zone().width() / 2), 0.01, 0.99);
}

bool DecorForDnd::visible_off() const {
  const auto* pet = world().first<NewGreenCharacter>();
  // An empty hidden_in equals no status, so furniture without one stays visible whatever the pet
  // does.
  return pet && pet->status == kind_.hidden_in;
}

void DecorForDnd::update_near() {
  // Starts from nothing at each look, so a pet that leaves, is let go or no longer qualifies loses
  // its glow without a separate exit step.
  clear_near_dnd();
  auto* pet = world().first<NewGreenCharacter>();
  if (!pet || !pet->md || !pet->bbox().overlaps(zone()) || !would_take(*pet)) return;
  collision_id_char = pet;
  collision_point_distance = std::abs(x - pet->x);
}

void DecorForDnd::clear_near_dnd() {
  collision_id_char = nullptr;
  collision_point_distance = 0;
}

bool DecorForDnd::would_take(const NewGreenCharacter& pet) const {
  if (kind_.waits_for_tutorial && !is_tutor_compl(game())) return false;
  // One drop starts one thing: an earlier target may have taken the pet.
  return pet.status == CharStatus::held && (pet.*kind_.question)();
}

void DecorForDnd::drop_pet() {
  // The handle from the last step may be out of date, since another target may have started an
  // action in the meantime. This look needs the pet's md and its held status, so the call must
  // come before either is cleared.
  update_near();
  dlog(game(), kind_.debug_line);
  if (collision_id_char) std::invoke(kind_.start, *collision_id_char);
}

void DecorForDnd::on_draw(Renderer& renderer) {
  if (visible_off()) return;
  if (!near_dnd()) return self_draw(renderer);

  const double closeness = cpd_get();
  // A copy is moved, not the object. The zone and the closeness therefore stay put while the
  // trampoline sinks, and the sinking can't feed back into itself.
  Vec2 at = position();
  Look piece = look;
  piece.alpha -= glow_alpha * closeness;
  if (kind_.sinks) {
    at.y += sink_depth * closeness;
    piece.scale -= sink_shrink * closeness;
  }
  self_draw(renderer, at, piece);

  // The same picture is drawn again in the glow's colour. At a closeness of 0.5 and an add_scale
  // of 0.2 it is 0.1 larger than the piece and has an alpha of 0.25, while the piece has lost 0.25
  // of its own. A sinking piece gets a glow of its own size.
  const Vec2 glow_scale = piece.scale + (kind_.sinks ? 0 : kind_.add_scale * closeness);
  self_draw(renderer, at, {.scale = glow_scale, .blend = kind_.color_draw, .alpha = glow_alpha * closeness});
}

void place_drop_targets(Game& game) {
  for (const DropTarget& kind : drop_targets) {
    // The target keeps a reference to its row, so the rows must outlive it, as this static table
    // does.
    game.world.create<DecorForDnd>(kind.position, target_depth, kind);
  }
}

DecorForDnd* find_drop_target(const World& world, Furniture furniture) {
  return world.find<DecorForDnd>([&](const DecorForDnd& target) { return target.furniture() == furniture; });
}

}  // namespace moss
