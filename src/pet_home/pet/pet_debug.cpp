/*
 * Shows the inner state of the pet while the game runs: an overlay of its needs, number keys that
 * log positions or force a look, and logs of animation events. The overlay and the event logs take
 * the pet as const and only read it. The key handler is the one that changes it, by a fidget or
 * another skin.
 */
#include "pet_home/pet/pet_debug.hpp"

#include <set>

#include <fmt/format.h>

#include "core/analytics/debug_log.hpp"
#include "core/touch/mt_pool.hpp"

namespace moss {
namespace {

struct OverlayColumn {
  NeedKind need;
  double left;
  Color color;
};

// The second value is the offset in x from the left edge of the overlay, not a width, so moving
// one column does not shift those after it.
constexpr OverlayColumn overlay_columns[]{
    {NeedKind::tiredness, 3, colors::white}, {NeedKind::hunger, 203, colors::lime},
    {NeedKind::dirt, 403, colors::black},    {NeedKind::toilet, 553, colors::green},
    {NeedKind::boredom, 703, colors::black},
};
constexpr Vec2 overlay_box{400, 60};
constexpr double font_dev_size = 18;

/// A line for each, and only for the two needs that the overlay follows closely.
std::string_view rates_in_force(NeedKind need, CharStatus status) {
  // The trampoline yields two names, one on each line, while sleep swaps the idle rate of
  // tiredness for the nap rate. For hunger, sleep keeps the idle rate and adds a second one.
  if (need == NeedKind::tiredness) {
    if (status == CharStatus::trampoline) return "tiredness_modr_idle\ntiredness_modr_play";
    return status == CharStatus::sleep ? "tiredness_modr_nap" : "tiredness_modr_idle";
  }
  if (need == NeedKind::hunger) {
    if (status == CharStatus::trampoline) return "hunger_modr_idle\nhunger_modr_play";
    return status == CharStatus::sleep ? "hunger_modr_idle\nhunger_modr_action" : "hunger_modr_idle";
  }
  return "";
}

}  // namespace

void draw_needs_overlay(Renderer& renderer, const GreenCharacter& pet) {
  // Taken from the view on each draw, so the overlay stays at the bottom edge while the camera
  // scrolls.
  const Vec2 corner{pet.view().view_x, pet.view().view_y_2 - overlay_box.y};
  renderer.fill_rect(Rect::at(corner, overlay_box), colors::black, 0.5);
  for (const auto& [need, left, color] : overlay_columns) {
    const std::string text = fmt::format("{} = {}\n{}", need_key(need), to_text(pet.needs[need]),
                                         rates_in_force(need, pet.status));
    renderer.draw_text(text, corner + Vec2{left, 3}, {.size = font_dev_size, .color = color});
  }
}

void on_developer_key(NewGreenCharacter& pet, Key key) {
  const Game& game = pet.game();
  const Vec2 pointer = touch_point(game);
  switch (key) {
    case Key::digit_2: return dlog(game, game.view.view_x, pet.x, pet.y, pointer.x, pointer.y);
    // Zero when the pet stands 500 to the right of the view's left edge, and negative beyond that.
    // With the view at 1000 and the pet at 1300 it logs 200.
    case Key::digit_3: return dlog(game, game.view.view_x + 500 - pet.x);
    case Key::digit_4:
      return dlog(game, pointer.x, pet.puppet.animation(), static_cast<int>(pet.status),
                  static_cast<int>(pet.actions.stage()), pet.needs.tiredness);
    case Key::digit_5:
      // A fall or an action would wait for ever for the animation that this replaces.
      if (is_idle_or_walking(pet.status)) pet.idle.fidget();
      return;
    case Key::digit_6: return pet.puppet.set_skin("default");
    // Changes the skin alone: the dirt need keeps its value, and the next set_skin from the pet's
    // bearing, as in a pick-up, replaces this one.
    case Key::digit_7: return pet.puppet.set_skin("dirt");
    default: return;
  }
}

void log_skeleton_events(const GreenCharacter& pet) {
  const std::shared_ptr<const Skeleton>& skeleton = pet.sprite()->skeleton();
  if (!skeleton) return;
  // A set, so a name used by several animations is logged once, in sorted order.
  std::set<std::string> names;
  for (const std::string& animation : skeleton->animation_names()) {
    // A player of its own runs through the animations, so the one the pet is showing is not
    // disturbed. Advancing by the full frame count gathers the events of a whole animation in one
    // call.
    SkeletonPlayer player(skeleton);
    player.play(animation);
    for (const AnimationEvent* event : player.advance(player.frame_count()).events) names.insert(event->name);
  }
  for (const std::string& name : names) dlog(pet.game(), name);
}

void log_animation_event(const GreenCharacter& pet, const AnimationEvent& event) {
  dlog(pet.game(), pet.puppet.animation(), "name: " + event.name, "text: " + event.text);
}

}  // namespace moss
