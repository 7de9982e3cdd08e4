/*
 * Shows how well the pet is as a ring around its picture, with a panel of five gauges that slides
 * out from behind the button. For each need, get_proc() measures how far it has risen above a
 * stored baseline, and on_draw() eases the shown fraction toward that value before the gauges and
 * the ring use it. Gauges and ring are objects of their own with an empty draw method, so they
 * appear only when the indicator draws them. The baselines sink as a side effect of drawing.
 */
#include "pet_home/hud/char_indicator.hpp"

#include <fmt/format.h>

#include "core/drawing/cut_out.hpp"
#include "pet_home/needs/need_tuning.hpp"
#include "pet_home/pet/new_green_character.hpp"

namespace moss {
namespace {

constexpr double corner_inset = 55;
constexpr Vec2 panel_hidden{-185, 12};
constexpr Vec2 panel_open{175, 12};
constexpr double panel_easing = 0.2;
/// From the button's centre: the panel seems to come from behind it.
constexpr Rect panel_window{0, -100, 500, 100};

constexpr std::array gauges_from_right{NeedKind::tiredness, NeedKind::boredom, NeedKind::dirt,
                                       NeedKind::toilet, NeedKind::hunger};
constexpr PerNeed<std::string_view> icon_names{
    .hunger = "need_eat",
    .toilet = "need_toilet",
    .dirt = "need_bath",
    .tiredness = "need_sleep",
    .boredom = "need_game",
};
/// From the panel's centre.
constexpr double rightmost_gauge = 147;
// From the panel's centre the gauges stand at 147, 87, 27, -33 and -93, with tiredness at the
// right and hunger at the left.
constexpr double gauge_spacing = 60;
constexpr double gauge_easing = 0.1;
constexpr double full_frame = 39;
constexpr double least_ring = 0.01;

constexpr double highest_baseline = 10000;

SpritePtr load(Game& game, std::string_view file, std::string_view name) {
  return loadSprite(game, fmt::format("ui/character_indicator/{}.png", file),
                    fmt::format("spr_char_indicator_{}", name));
}

/// The share of a need's baseline that is left after one frame.
double baseline_kept(NeedKind need, const NewGreenCharacter* pet) {
  // The baseline of hunger does not sink with time. Of the others, one at 500 falls to 499.5 in a
  // frame, or to 495 while the pet is busy serving that need. Once that action has finished it
  // holds still until the pet's status changes.
  if (need == NeedKind::hunger) return 1;
  if (!pet || served_need(pet->status) != need) return 0.999;
  return pet->actions.stage() < ActionStage::finished ? 0.99 : 1;
}

}  // namespace

double need_fraction(double need, double baseline, double max) {
  // Keeps the division below from a zero or negative range: with no room above the baseline, the
  // need counts as either fully risen or not at all.
  if (max <= baseline) return need >= max ? 1 : 0;
  // A need of 60 with a baseline of 20 and a maximum of 100 gives 40 / 80 = 0.5. A need below its
  // baseline gives 0.
  return std::clamp((need - baseline) / (max - baseline), 0.0, 1.0);
}

void CharIndicatorGreen::on_create() {
  set_sprite(loadSprite(game(), "ui/character_indicator/character_indicator_2.json", "anim_indicator"));
  skeleton_set("action_2");
  // The animation serves as a dial: it never runs by itself, and draw_at() picks the frame. A fill
  // of 0.5 shows frame 19.5.
  puppet.speed = 0;
}

void CharIndicatorGreen::draw_at(Renderer& renderer, Vec2 at, double fill) {
  move_to(at);
  puppet.set_frame(full_frame * fill);
  self_draw(renderer);
}

void CharIndicator::on_create() {
  set_sprite(load(game(), "indicator_empty", "btn"));
  char_spr = load(game(), "character_green", "cur_char");
  spr_big_base = load(game(), "blue_base", "blue_base");
  spr_base = load(game(), "need_base", "need_base");
  base_pos = panel_hidden;
  for (const NeedKind need : all_needs) {
    icons_[need] = load(game(), icon_names[need], icon_names[need]);
    gauges_[need] = instance_create<CharIndicatorGreen>(game(), position(), depth);
    // Starts at the current value, so the gauges don't creep up from zero when the room opens.
    procents[need] = get_proc(need);
  }
  ring_ = instance_create<CharIndicatorGreen>(game(), position(), depth);
  ring_->skeleton_set("action_1");
}

// The baseline is where the need restarted when it was last served. It sinks, so that a gauge is full right
// after an action and then drifts to the need's true level.
double CharIndicator::get_proc(NeedKind need) {
  const auto* pet = world().first<NewGreenCharacter>();
  const std::string key = std::string(need_key(need)) + "_start_val";
  const double baseline = ud_get(game(), key, 0);
  if (baseline > 0) {
    // Written on each call, so calling get_proc() more than once a frame would make the baseline
    // sink faster. The fraction returned still uses the baseline as it was read.
    game().setting.set_unsaved(key, std::min(baseline * baseline_kept(need, pet), highest_baseline));
  }
  return need_fraction(pet ? pet->needs[need] : 0, baseline, need_max(game(), need));
}

void CharIndicator::on_end_step() {
  // Follows the view's bottom left corner at the end of the step, after the camera has scrolled in
  // its own step.
  move_to({view().view_x + corner_inset, view().view_y_2 - corner_inset});
}

void CharIndicator::on_draw(Renderer& renderer) {
  for (const NeedKind need : all_needs) {
    procents[need] = approach(procents[need], get_proc(need), gauge_easing);
  }
  draw_panel(renderer);
  self_draw(renderer);
  renderer.draw(char_spr, position(), {.scale = look.scale});
  draw_ring(renderer);
  base_pos = approach(base_pos, open ? panel_open : panel_hidden, panel_easing);
}

void CharIndicator::draw_panel(Renderer& renderer) {
  const CutOut clip(renderer, panel_window.moved(position()));
  Vec2 at = position() + base_pos;
  renderer.draw(spr_big_base, at);
  at.x += rightmost_gauge;
  for (const NeedKind need : gauges_from_right) {
    renderer.draw(spr_base, at);
    renderer.draw(icons_[need], at);
    // A need at its maximum would have an empty gauge, so only its base and icon are drawn.
    if (gauges_[need] && !at_least(procents[need], 1)) {
      gauges_[need]->draw_at(renderer, at, 1 - procents[need]);
    }
    at.x -= gauge_spacing;
  }
}

void CharIndicator::draw_ring(Renderer& renderer) {
  double well_being = 1;
  // Each need takes away up to a fifth: with one need at 0.5 and the rest at 0, the ring is filled
  // to 0.9.
  for (const NeedKind need : all_needs) well_being -= procents[need] / all_needs.size();
  if (!ring_ || well_being < least_ring) return;
  ring_->look.scale = look.scale;
  ring_->draw_at(renderer, position(), well_being);
}

}  // namespace moss
