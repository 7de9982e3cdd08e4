/*
 * Shows and drives a wheel of birth years. A press inside the list area takes hold of it, each
 * step follows the finger and advances the glide, and the release chooses a glide that comes to
 * rest on a row. The position and speed live in glide_, the finger in hold_, and rows_ turns a row
 * into an age. The list creates its Cancel and OK buttons and destroys them with itself.
 */
#include "shell/gates/age_input_list.hpp"

#include "core/drawing/cut_out.hpp"
#include "core/text/text_sprite.hpp"
#include "core/touch/mt_pool.hpp"
#include "shell/gates/age_texts.hpp"

namespace moss {

namespace {

// From the list's centre.
constexpr Rect list_area{-90, -100, 90, 100};
constexpr Rect rows_clip{-90, -75, 90, 105};
constexpr double rows_fade = 20;
constexpr Vec2 title_place{0, -180};
constexpr Vec2 cancel_place{-85, 155};
constexpr Vec2 ok_place{85, 155};

// How far the finger may stray from its press point and still count as a tap.
constexpr double tap_slack = 10;
constexpr int heavy_bold = text_style::heavy | text_style::bold;
constexpr Color button_color = Color::hex(0x46B3F3);
constexpr TextLook fnt_age{.size = 50, .anchor = {0.5, 0.5}};

}  // namespace

// The year comes from the device's clock: with 2024 as the current year, an age of 30 is written
// as 1994.
void draw_birth_year(Renderer& renderer, const Game& game, std::optional<int> age, Vec2 at, Color color) {
  TextLook look = fnt_age;
  look.color = color;
  renderer.draw_text(age ? std::to_string(game.platform.clock.local_now().year - *age) : "----", at, look);
}

void AgeInputBtn::on_create() {
  set_sprite(sprite_asset(game(), "spr_age_ok_mask"));
  // The press that opened the list must not reach it.
  mt_enable = false;
  // When this count runs out, wake_ turns touches back on.
  wake_.set(5);

  // Each label is held by its outer end, so that a long one grows toward the middle.
  const AgeListTexts& texts = get_age_loc_text2(game());
  const bool is_ok = type == Type::ok;
  label_ = _text_to_sprite(game(), is_ok ? texts.ok : texts.cancel, 30, is_ok ? heavy_bold : text_style::bold,
                           300);
  const Rect letters = label_->bounds();
  label_->set_origin(label_->origin() + Vec2{is_ok ? letters.right : letters.left, 0});
}

void AgeInputBtn::on_draw(Renderer& renderer) {
  draw_over(renderer, label_, position() + Vec2{type == Type::ok ? 45 : -45, -2}, button_color);
}

void AgeInputList::on_create() {
  set_sprite(sprite_asset(game(), "spr_age_grey_mask"));
  look.scale = age_backdrop_scale;
  age_list_set_start_year(std::nullopt);
  panel_ = sprite_asset(game(), "spr_age_window");
  title_ = _text_to_sprite(game(), get_age_loc_text2(game()).title, 60, heavy_bold, 300);
  cancel_ = world().create<AgeInputBtn>(position() + cancel_place, depth - 1, AgeInputBtn::Type::cancel,
                                        Callback{*this, &AgeInputList::list_cancel});
  ok_ = world().create<AgeInputBtn>(position() + ok_place, depth - 1, AgeInputBtn::Type::ok,
                                    Callback{*this, &AgeInputList::list_accept});
}

void AgeInputList::on_destroy() {
  cancel_.destroy();
  ok_.destroy();
}

// Without an age the rows include the placeholder, and the list opens on it at offset 14 * 80 =
// 1120. With an age the placeholder is dropped and rows equal ages, so 30 opens at 2400.
void AgeInputList::age_list_set_start_year(std::optional<int> age) {
  rows_ = {.first_choose = !age};
  glide_ = {.offset = age.value_or(YearRows::placeholder_row) * year_row_space};
}

void AgeInputList::list_accept() {
  // The placeholder row has no age, so it cannot be accepted even when the list is at rest.
  const std::optional<int> age = rows_.age_in(centred_row());
  if (!is_at_rest() || !age) return;
  // The callback is a member of this list, so it has to run before the list is destroyed.
  if (on_accept) on_accept(*age);
  destroy();
}

void AgeInputList::on_press() {
  if (hold_) {
    // A second finger does not take the list from the first.
    mt_devId_p = hold_->touch;
  } else if (list_area.contains(mt_mouse() - position())) {
    hold_ = Hold{.touch = mt_devId_p, .press_point = mt_mouse(), .prev_y = mt_mouse_y};
  }
}

void AgeInputList::on_global_release() {
  if (!hold_) return;
  // A tap passes on how far below the centre line it landed: 75 units round to one row of 80, and
  // the list glides one row further.
  glide_ = hold_->scroll ? after_fling(glide_) : after_tap(glide_.offset, mt_mouse_y - y);
  hold_.reset();
}

void AgeInputList::on_step() {
  // The finger sets the speed before the glide advances. Away from the ends, a rise of 10 units
  // gives a speed of 20, friction takes 2, and the list moves 18 in the same step.
  if (hold_) follow(*hold_);
  glide_ = advance(glide_, rows_.max_offset());
}

void AgeInputList::follow(Hold& hold) {
  const Vec2 finger = touch_point(game(), hold.touch);
  // Screen y grows downward, so the earlier y less the present one is positive for a rising
  // finger, which moves the list toward earlier years.
  glide_.speed = held_speed(glide_.offset, hold.prev_y - finger.y, rows_.max_offset());
  hold.prev_y = finger.y;
  // This is not taken back during the hold: a finger that returns to its press point still ends in
  // a fling, not a tap.
  if (point_distance(hold.press_point, finger) > tap_slack) hold.scroll = true;
}

void AgeInputList::on_draw(Renderer& renderer) {
  self_draw(renderer);
  renderer.draw(panel_, position());
  renderer.draw(title_, position() + title_place);
  draw_rows(renderer);
  for (const double line_y : {y - 41, y + 40}) {
    renderer.draw_line({x - 70, line_y}, {x + 68, line_y}, 4, colors::black);
  }
}

void AgeInputList::draw_rows(Renderer& renderer) const {
  // The soft border lies around the clip: inside it, the year above the centre could not be read.
  const CutOut clip(renderer, rows_clip.moved(position()).grown(rows_fade), rows_fade);
  const int centred = centred_row();
  // Up to five rows are drawn, fewer at either end. total_years is the index of the last row,
  // hence the inclusive bound.
  for (int row = std::max(centred - 2, 0); row <= std::min(centred + 2, rows_.total_years()); ++row) {
    // At offset 1120, row 14 lies on the centre line and row 15 lies 80 units below it.
    draw_birth_year(renderer, game(), rows_.age_in(row), {x, y + row * year_row_space - glide_.offset},
                    row == centred ? colors::black : colors::grey);
  }
}

}  // namespace moss
