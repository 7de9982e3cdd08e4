/*
 * Assembles the painting room around the picture named in the globals, and swaps that picture for
 * a neighbour without leaving the room. Creating the controller runs the build, which settles the
 * name, loads the sprites, creates and loads the picture, and then adds the palette, bar, buttons
 * and coins. A swap destroys those objects, stores the new name and runs the same build again, so
 * whatever the build creates must either be destroyed there or be checked for first.
 */
#include "coloring/screen/coloring_control.hpp"

#include "coloring/coloring_event.hpp"
#include "coloring/files/painting_files.hpp"
#include "coloring/picture/coloring_picture.hpp"
#include "coloring/progress/coloring_done_btn.hpp"
#include "coloring/progress/coloring_progress.hpp"
#include "coloring/progress/progress_rules.hpp"
#include "coloring/screen/navigation.hpp"
#include "coloring/screen/palette.hpp"
#include "core/effects/confeti.hpp"
#include "core/hints/hnd.hpp"
#include "core/util/utilities.hpp"

namespace moss {
namespace {

constexpr Vec2 picture_position{368, 353};
constexpr Vec2 gallery_button_inset{74, 58};
constexpr std::string_view snd_colloring = "painting/snd_coloring";

template <class Button>
Button& place_button(Game& game, double depth) {
  return instance_create<Button>(game, get_btn_pos(game, Button::layout_key), depth);
}

}  // namespace

void ColoringControl::build() {
  // The name comes from stored data and becomes part of several paths.
  if (array_find(coloring_lst, globals().cur_coloring) < 0) choose_picture(game(), Globals{}.cur_coloring);
  // The sprite paths contain the name, so the check above has to come first. An unlisted name has
  // by now given way to the default of a fresh Globals, in the user data too.
  load_sprites();

  // The picture comes first: the rest starts from what is painted on it.
  auto& picture = world().create<ColoringPicture>(
      picture_position, 1,
      PictureMaterials{globals().cur_coloring, anim, spr_bgrid, snd_colloring, coloring_palette.front()});
  picture.load();

  // The palette marks the colour that the picture holds after load(), so this cannot move above
  // it.
  create_palette(picture.current_color);
  world().create<ColoringProgress>(get_pic_pos(game(), ColoringProgress::layout_key), -3, spr_progress_bg,
                                   spr_progress);
  place_button<ColoringDoneBtn>(game(), -4);
  place_button<ColoringCleanBtn>(game(), -100).set_sprite(spr_btn_clean);
  place_button<ColoringNextBtn>(game(), -2);
  create_coin_markers();
  instance_create<ColoringBtnBack>(game(), view().top_right_button(), -2);
  send_coloring_event(game(), "enter", picture.numb);
  // A swap leaves the gallery button standing, so a second build must not add another.
  if (!world().exists<GoToRoom>()) create_gallery_button();
}

void ColoringControl::load_sprites() {
  const std::string& picture = globals().cur_coloring;
  spr_bg = loadSprite(game(), "paint/paintings_bg.png", "spr_bg_paint");
  spr_btn_clean = loadSprite(game(), "paint/eraser.png", "spr_paint_eraser");
  spr_color = loadSprite(game(), "paint/paint.png", "spr_paint_circ");
  spr_progress = loadSprite(game(), "paint/progress_fill.png", "spr_progress");
  spr_progress_bg = loadSprite(game(), "paint/progress_base.png", "spr_progress_frame");
  anim = loadSprite(game(), picture_folder(picture) + picture + ".json", "spr_main_anim");
  spr_bgrid = loadSprite(game(), "paint/spr_bgrid.png", "spr_bgrid");
}

void ColoringControl::create_palette(Color selected) const {
  for (int index = 0; index < std::ssize(coloring_palette); ++index) {
    const Vec2 at = get_btn_pos(game(), ColoringColorBtn::layout_key(index));
    auto& button = world().create<ColoringColorBtn>(at, -30, index);
    button.set_sprite(spr_color);
    // The button's on_create() has set `col` from the palette by now. A colour outside the palette
    // leaves all the buttons unselected.
    button.selected = button.col == selected;
  }
}

// Puts up a marker for each coin that the picture still owes. With 1 coin paid the loop places
// paint_coin_1 and paint_coin_2; with 3 paid it places none.
void ColoringControl::create_coin_markers() const {
  const std::string counter = paid_coins_key(globals().cur_coloring);
  const int paid = std::clamp(to_int(ud_get(game(), counter, 0)), 0, coins_per_picture);
  // The clamped count is written back, so that other readers of this key find a value from 0 to 3
  // as well.
  ud_set(game(), counter, paid);

  for (int coin = paid; coin < coins_per_picture; ++coin) {
    const std::string key = "paint_coin_" + std::to_string(coin);
    instance_create<ColoringCoinGiver>(game(), get_pic_pos(game(), key), -4).ind = key;
  }
}

void ColoringControl::create_gallery_button() const {
  auto& button = instance_create<GoToRoom>(game(), view().top_left() + gallery_button_inset, -100);
  button.go_to_room = rm_painting_gallery;
  button.set_sprite(loadSprite(game(), "paint/btn_pics.png", "spr_galery_btn"));
  button.spr_glif = loadSprite(game(), "paint/icon_pics.png", "spr_galery_glif");
}

// The name has to change after the old objects are gone and before build(), which takes the paths
// and the coin counter from it.
void ColoringControl::swap_coloring(int step) {
  world()
      .destroy_all<ColoringPicture, ColoringColorBtn, ColoringProgress, ColoringDoneBtn, ColoringCleanBtn,
                   ColoringNextBtn, ColoringPrewBtn, ColoringCoinGiver, ColoringBtnBack, Confeti>();
  sprite_delete_safe(game(), anim);  // All pictures share one name in the cache.
  cancel_hint_hands(game());
  // picture_beside() returns a view into the list, not into cur_coloring, so choose_picture() does
  // not read the string that it overwrites.
  choose_picture(game(), picture_beside(globals().cur_coloring, step));
  build();
}

void build_coloring_screen(Game& game) {
  instance_create<ColoringControl>(game, {0, 0});
}

void swap_coloring(Game& game, int step) {
  // In a room without a controller nothing happens.
  if (auto* control = game.world.first<ColoringControl>()) control->swap_coloring(step);
}

// A place beyond either end gives the picture at the opposite end, however far beyond it lies.
// From the last picture, +1 gives a place equal to the list's size and so the first picture; from
// the first, -1 gives place -1 and so the last.
std::string_view picture_beside(std::string_view picture, int step) {
  const int place = array_find(coloring_lst, picture) + step;
  if (place < 0) return coloring_lst.back();
  return place < std::ssize(coloring_lst) ? coloring_lst[place] : coloring_lst.front();
}

void choose_picture(Game& game, std::string_view picture) {
  game.globals.cur_coloring = picture;
  ud_set(game, "last_coloring", picture);
}

}  // namespace moss
