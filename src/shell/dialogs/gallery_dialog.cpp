/*
 * Lays out the colouring pictures as a grid of tiles that scrolls under a fixed back button and
 * scroll bar.
 */
#include "shell/dialogs/gallery_dialog.hpp"

#include "coloring/gallery/gallery_buttons.hpp"
#include "core/dialogs/dlg_swiper_bar.hpp"
#include "shell/dialogs/elements.hpp"

namespace moss {
namespace {

Vec2 tile_position(int index, const ViewFields& view) {
  constexpr std::array<double, 3> columns{182, 512, 842};
  constexpr double first_row = 220;
  constexpr double row_spacing = 200;
  // Three tiles fill a row. Index 4 gives row 1 and column 1, so its tile stands at x 512 and 220
  // + 200 = 420 below the top of the view.
  const int row = index / std::ssize(columns);
  return {columns[index % columns.size()], view.view_y + first_row + row * row_spacing};
}

}  // namespace

void build_gallery_dialog(Dlg& dialog) {
  const ViewFields& view = dialog.view();
  dialog.set_sprite(loadSprite(dialog.game(), "paint/spr_gallery_bg.png", "spr_paint_galery_bg"));
  remove_own_exits(dialog);
  dialog.scr.destroy();
  dialog.banner_enable = true;
  dialog.scroll.swipe_enable = true;

  ins_at<ColoringGaleryBack>(dialog, view.top_right_button(), -3);
  for (int index = 0; index < std::ssize(coloring_lst); ++index) {
    // Only tiles join the swiped list; the back button and the bar are left out of it and lie in
    // front.
    auto& tile = dialog.swipe_obj_push(ins_at<ColoringGaleryBtn>(dialog, tile_position(index, view), -1));
    tile.name = coloring_lst[index];
    tile.init();
  }
  ins_at<DlgSwiperBar>(dialog, {view.view_x_2 - 20, view.view_y + 150}, -3);
}

}  // namespace moss
