/*
 * Turns changes of paint into short animations by rewriting the colours and mixes in shown_. A
 * reveal stores the new colour at once and lets a growing circle uncover it, while erase fades and
 * the pulse recompute their region's mix step by step. A new reveal first ends whatever would
 * write over its region.
 */
#include "coloring/picture/paint_effects.hpp"

#include "core/util/utilities.hpp"

namespace moss {
namespace {

constexpr double reveal_growth = 1.4;
constexpr int erase_fade_steps = 15;
constexpr int pulse_steps = 60;
constexpr double pulse_degrees_a_step = 9;
constexpr double pulse_peak = 0.6;

}  // namespace

void ShownColors::set(int region, Color color, double mix) {
  col_mix[region] = static_cast<float>(mix);
  int channel = 3 * region;
  for (const float value : norm_rgb_col(color)) col_tar[channel++] = std::lerp(1.0F, value, col_mix[region]);
}

PaintEffects::PaintEffects(const Painting& painting) {
  for (int region = 0; region < region_limit; ++region) {
    shown_.set(region, painting.colors()[region], painting.is_painted(region) ? 1 : 0);
  }
}

void PaintEffects::start_reveal(int region, Color from, Color to, Vec2 centre) {
  reveal_ = {.fade_idx = region, .fade_col = from, .fade_pos = centre};
  // Must come before the set below: ending a pulse blanks its region, which may be the one being
  // painted.
  end_pulse();
  shown_.set(region, to, 1);
  std::erase_if(erase_fades_, [&](const EraseFade& fade) { return fade.clean_targ == region; });
}

void PaintEffects::start_erase_fade(int region, Color from) {
  erase_fades_.push_back({region, from, erase_fade_steps});
}

void PaintEffects::start_pulse(int region) {
  help_targ = region;
  help_count = pulse_steps;
}

void PaintEffects::grow_reveal() {
  if (!reveal_.fade()) return;
  reveal_.fade_rad *= reveal_growth;
  // From a radius of 8, growth by 1.4 passes 1024 on the fifteenth call: 889, then 1245.
  if (reveal_.fade_rad > Reveal::full_radius) reveal_.fade_idx = Reveal::no_region;
}

bool PaintEffects::advance_pulse() {
  if (!help_show()) return false;
  if (help_count == 0) {
    end_pulse();
    return true;
  }
  // The count falls from 60 to 1, so the angle runs from 540 degrees down to 9 and the region
  // darkens three times, to a mix of at most 0.6.
  const double wave = std::abs(std::sin(to_radians(pulse_degrees_a_step * help_count--)));
  shown_.set(*help_targ, colors::black, wave * pulse_peak);
  return false;
}

void PaintEffects::advance_erase_fades() {
  for (EraseFade& fade : erase_fades_) {
    shown_.set(fade.clean_targ, fade.clean_color, static_cast<double>(--fade.clean_count) / erase_fade_steps);
  }
  std::erase_if(erase_fades_, [](const EraseFade& fade) { return fade.clean_count == 0; });
}

void PaintEffects::end_pulse() {
  if (const auto region = std::exchange(help_targ, std::nullopt)) shown_.set(*region, unpainted, 0);
}

}  // namespace moss
