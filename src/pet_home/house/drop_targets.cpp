#include "pet_home/house/drop_targets.hpp"

#include "core/analytics/debug_log.hpp"
#include "pet_home/pet/new_green_character.hpp"

namespace moss {

struct DropTarget {
  Furniture furniture;
  std::string_view type_name;
  std::string_view sprite;
  /// The pet's animations carry matching pieces, which fit only here.
  Vec2 position;
  /// What a drop makes the pet do; nothing for the fridge, which it only visits.
  std::optional<CharStatus> starts;
  std::string_view debug_line;

  // The glow, at full closeness.
  double add_scale = 0.2;
  Color color_draw = colors::lime;
  bool sinks = false;  ///< Gives way under the pet in place of swelling.

  bool waits_for_tutorial = false;
};

namespace {

constexpr double target_depth = 200;

// clang-format off
constexpr DropTarget drop_targets[]{
    {.furniture = Furniture::bed, .type_name = "DecorForDndBad", .sprite = "spr_bed",
     .position = {610, 350}, .starts = CharStatus::sleep, .debug_line = "SLEEP",
     .add_scale = 0.1},
    {.furniture = Furniture::pool, .type_name = "DecorForDndPool", .sprite = "spr_pool",
     .position = {1478, 430}, .starts = CharStatus::pool, .debug_line = "start_status_pool",
     .waits_for_tutorial = true},
    {.furniture = Furniture::big_ball, .type_name = "DecorForDndBigBall", .sprite = "spr_big_ball",
     .position = {1764, 440}, .starts = CharStatus::big_ball, .debug_line = "start_status_big_ball",
     .waits_for_tutorial = true},
    {.furniture = Furniture::skate, .type_name = "DecorForDndSkate", .sprite = "spr_skate",
     .position = {2112, 470}, .starts = CharStatus::skate, .debug_line = "start_status_skate"},
    {.furniture = Furniture::trampoline, .type_name = "DecorForDndTrampolino", .sprite = "spr_trampoline",
     .position = {2425, 460}, .starts = CharStatus::trampoline, .debug_line = "TRAMPOLINO",
     .sinks = true, .waits_for_tutorial = true},
    {.furniture = Furniture::table, .type_name = "DecorForDndKitchenTable", .sprite = "spr_kitchen_table",
     .position = {3104, 424}, .starts = CharStatus::in_kitchen, .debug_line = "IN_KITCHEN"},
    {.furniture = Furniture::fridge, .type_name = "DecorForDndKitchenFridge", .sprite = "spr_fridge",
     .position = {3532, 270}, .debug_line = "IN_FRIDGE"},
    {.furniture = Furniture::toilet, .type_name = "DecorForDndToilet", .sprite = "spr_toilet",
     .position = {4610, 315}, .starts = CharStatus::toilet, .debug_line = "TOILET",
     .add_scale = 0.4, .color_draw = colors::green},
    {.furniture = Furniture::bath, .type_name = "DecorForDndBath", .sprite = "spr_bath",
     .position = {5220, 425}, .starts = CharStatus::wash, .debug_line = "WASH",
     .add_scale = 0.1, .color_draw = colors::green},
};
// clang-format on

constexpr double glow_alpha = 0.5;
constexpr double sink_depth = 165;
constexpr double sink_overhang = 20;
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

double DecorForDnd::cpd_get() const {
  return std::clamp(1 - collision_point_distance / (zone().width() / 2), 0.01, 0.99);
}

bool DecorForDnd::visible_off() const {
  const auto* pet = world().first<NewGreenCharacter>();
  return pet && pet->status == kind_.starts && served_need(pet->status) == NeedKind::boredom;
}

void DecorForDnd::update_near() {
  auto* pet = world().first<NewGreenCharacter>();
  const bool is_near = pet && pet->md && pet->bbox().overlaps(zone()) && would_take(*pet);
  collision_id_char = is_near ? pet : nullptr;
  collision_point_distance = is_near ? std::abs(x - pet->x) : 0;
}

bool DecorForDnd::would_take(const NewGreenCharacter& pet) const {
  if (kind_.waits_for_tutorial && !is_tutor_compl(game())) return false;
  const std::optional<NeedKind> need = kind_.starts ? served_need(*kind_.starts) : std::nullopt;
  return !need || pet.accepts(*need);
}

void DecorForDnd::take(NewGreenCharacter& pet) const {
  if (!kind_.starts) {
    pet.start_status_in_fridge("fridge_move_woolin");
  } else if (const PetAction* action = find_action(*kind_.starts)) {
    pet.actions.start(*action);
  } else {
    pet.start_status_in_kitchen();
  }
}

void DecorForDnd::on_draw(Renderer& renderer) {
  if (visible_off()) return;
  if (!near_dnd()) return self_draw(renderer);

  const double closeness = cpd_get();
  Vec2 at = position();
  Look piece = look;
  piece.alpha -= glow_alpha * closeness;
  if (kind_.sinks) {
    // A low view would lose sight of it altogether.
    at.y += std::min(sink_depth, view().view_y_2 - zone().bottom + sink_overhang) * closeness;
    piece.scale -= sink_shrink * closeness;
  }
  self_draw(renderer, at, piece);

  const Vec2 glow_scale = piece.scale + (kind_.sinks ? 0 : kind_.add_scale * closeness);
  self_draw(renderer, at, {.scale = glow_scale, .blend = kind_.color_draw, .alpha = glow_alpha * closeness});
}

void place_drop_targets(Game& game) {
  for (const DropTarget& kind : drop_targets)
    game.world.create<DecorForDnd>(kind.position, target_depth, kind);
}

DecorForDnd* find_drop_target(const World& world, Furniture furniture) {
  return world.find<DecorForDnd>([&](const DecorForDnd& target) { return target.furniture() == furniture; });
}

void drop_pet(World& world) {
  const auto gap = [](const DecorForDnd& target) {
    return target.collision_point_distance - target.zone().width() / 2;
  };
  const DecorForDnd* nearest = nullptr;
  for (DecorForDnd& target : world.all<DecorForDnd>()) {
    target.update_near();
    dlog(target.game(), target.kind_.debug_line);
    if (target.near_dnd() && (!nearest || gap(target) < gap(*nearest))) nearest = &target;
  }
  if (nearest) nearest->take(*nearest->collision_id_char);
}

}  // namespace moss
