/*
 * Passes taps on to the picture's animation and works out the button's size at each step. While
 * the button is active, pulse() moves `scl_change` up and down, and on_step() adds it to the
 * resting scale. The picture's calls to show_stop() and show_play() hold the pulse and let it
 * start again after a rest.
 */
#include "coloring/screen/coloring_play_btn.hpp"

#include "coloring/picture/coloring_picture.hpp"
#include "coloring/screen/coloring_control.hpp"

namespace moss {
namespace {

constexpr double pulse_step = 0.02;
constexpr double pulse_height = 0.2;
constexpr int pulses_in_a_row = 2;
constexpr int rest_steps = seconds(5);
constexpr double pressed_scale = 0.9;

}  // namespace

void ColoringPlayBtn::on_create() {
  set_active_by(painted_share(world()));
  if (const auto* control = world().first<ColoringControl>()) set_sprite(control->spr_btn_play);
}

void ColoringPlayBtn::show_stop() {
  pulse_up = true;
  pulse_cnt = 0;
  // The held value is below zero, so pulse() neither counts it down nor takes it for the end of a
  // rest.
  pulse_cd = pulse_held;
  scl_change = 0;
  if (const auto* control = world().first<ColoringControl>()) set_sprite(control->spr_btn_stop);
}

void ColoringPlayBtn::show_play() {
  pulse_cd = rest_steps;
  if (const auto* control = world().first<ColoringControl>()) set_sprite(control->spr_btn_play);
}

void ColoringPlayBtn::on_press() {
  if (active) Btn::on_press();
}

void ColoringPlayBtn::on_action() {
  auto* picture = world().first<ColoringPicture>();
  // The back key can reach this without on_press(), so `active` is tested here too.
  if (!picture || !active) return;
  picture->restart_hint_timer();
  picture->play_or_stop();
}

void ColoringPlayBtn::on_step() {
  Btn::on_step();
  if (active) pulse();
  // This takes the place of the usual dip.
  const double scale = md ? pressed_scale * normal_scl : normal_scl + scl_change;
  // A negative normal_scl mirrors the face sideways only, since the height takes the absolute
  // value.
  look.scale = {scale, std::abs(scale)};
}

// One pulse climbs from 0 to 0.2 in ten steps of 0.02 and falls back in ten more. It counts when
// it is back at 0, and the second one starts the rest.
void ColoringPlayBtn::pulse() {
  if (pulse_cd > 0) --pulse_cd;
  if (pulse_cd != 0) return;

  scl_change += pulse_up ? pulse_step : -pulse_step;
  if (at_least(scl_change, pulse_height)) pulse_up = false;
  if (!at_most(scl_change, 0)) return;

  pulse_up = true;
  if (++pulse_cnt < pulses_in_a_row) return;
  pulse_cnt = 0;
  pulse_cd = rest_steps;
}

}  // namespace moss
