/*
 * Lets the player pick a paint or the eraser, and draws the mark that shows which one is in hand.
 * A press goes through change_tool(), which sets the picture's colour and puts all tools down,
 * after which the pressed button raises its own flag. The draw methods read that flag and move the
 * mark's size on by one frame.
 */
#include "coloring/screen/palette.hpp"

#include "coloring/coloring_event.hpp"
#include "coloring/picture/coloring_picture.hpp"
#include "core/sound/sound.hpp"

namespace moss {
namespace {

constexpr std::string_view snd_color_select = "sound/snd_color_select.ogg";
constexpr Color disc_color = Color::hex(0xFE018F);

/// How the mark behind a tool grows when the tool is picked up, and shrinks when it is put down.
struct SelectionMark {
  double full;
  double shrink;  ///< A frame.
  double hidden;  ///< Up to this size it is not drawn.

  double next(double size, bool selected) const {
    return selected ? approach(size, full, 0.2) : std::max(0.0, size - shrink);
  }
};

// Put down at full size, the disc loses 5 a frame and is at 10 after seven frames, where it is no
// longer drawn.
constexpr SelectionMark paint_disc{.full = 45, .shrink = 5, .hidden = 10};
constexpr SelectionMark eraser_stroke{.full = 1, .shrink = 0.05, .hidden = 0.1};

/// Puts down every tool, and gives the picture a colour to paint with; `unpainted` erases.
void change_tool(ColoringPicture& picture, Color color) {
  picture.current_color = color;
  // The picture learns of erasing in two ways, by the colour and by this flag, and both have to
  // change together.
  picture.clear_area = color == unpainted;
  for (ColoringColorBtn& paint : picture.world().all<ColoringColorBtn>()) paint.selected = false;
  for (ColoringCleanBtn& eraser : picture.world().all<ColoringCleanBtn>()) eraser.active = false;
}

}  // namespace

void ColoringColorBtn::on_create() {
  ind = layout_key(index_);
  // The index must lie within the palette, since at() throws for any other.
  col = coloring_palette.at(index_);
  light_ = loadSprite(game(), "paint/paint_light.png", "spr_paint_circ_light");
}

void ColoringColorBtn::on_press() {
  // In developer mode the press goes to the base class and picks no colour.
  if (dev_mode) return DlgBtn::on_press();

  snd(game(), snd_color_select);
  auto* picture = world().first<ColoringPicture>();
  // Pressing the paint already in hand makes the sound but sends no event. While the eraser is in
  // hand the current colour is `unpainted`, so the former paint can be picked again.
  if (!picture || picture->current_color == col) return;
  change_tool(*picture, col);
  // This has to follow change_tool(), which clears the flag on this button too.
  selected = true;
  send_coloring_event(game(), "color_change", picture->numb);
}

void ColoringColorBtn::on_draw(Renderer& renderer) {
  disc_radius_ = paint_disc.next(disc_radius_, selected);
  if (disc_radius_ > paint_disc.hidden) renderer.fill_circle(position(), disc_radius_, disc_color);
  draw_over(renderer, sprite(), position(), col);
  draw_over(renderer, light_);

  if (dev_mode) {
    constexpr double badge_radius = 14;
    renderer.fill_circle(position(), badge_radius, colors::white);
    renderer.draw_text(std::to_string(index_), position(), {.anchor = {0.5, 0.5}, .color = colors::black});
  }
  draw_guides(renderer);
}

void ColoringCleanBtn::on_create() {
  stroke_ = loadSprite(game(), "paint/eraser_stroke.png", "spr_paint_eraser_stroke");
}

// Btn::on_press() is not called, so `md` stays false and the release does not turn into a tap with
// its animation.
void ColoringCleanBtn::on_press() {
  snd(game(), snd_color_select);
  if (auto* picture = world().first<ColoringPicture>()) change_tool(*picture, unpainted);
  active = true;
}

void ColoringCleanBtn::on_draw(Renderer& renderer) {
  stroke_scale_ = eraser_stroke.next(stroke_scale_, active);
  if (stroke_scale_ > eraser_stroke.hidden)
    renderer.draw(stroke_, position(), {.scale = look.scale * stroke_scale_});
  self_draw(renderer);
}

}  // namespace moss
