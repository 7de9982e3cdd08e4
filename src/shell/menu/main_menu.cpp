/*
 * Fills the menu's room with a background and, unless the age gate is waiting, a controller that
 * brings the picture, the buttons and the keys. When enter_requested_age_gate returns true, it has
 * already asked for the other room, so the controller is left out.
 */
#include "shell/menu/main_menu.hpp"

#include "core/dialogs/dlg.hpp"
#include "shell/gates/age_input_controller.hpp"
#include "shell/menu/menu_buttons.hpp"
#include "shell/menu/menu_report.hpp"

namespace moss {

namespace {

constexpr Vec2 play_button_place{572, 238};
constexpr Vec2 developer_button_place{512, 488};

/// What lies behind the menu's picture.
class Bg final : public GameObject {
  void on_create() override {
    // Behind the controller, which is created at depth 0.
    depth = 2;
    move_to(world().room_size() / 2.0);
  }

  void on_room_start() override { set_sprite(loadSprite(game(), "background/bg_parental.png", "spr_bg")); }
};

/// Shows the menu's picture, sets out its buttons and answers the keys.
class MmController final : public GameObject {
  void on_create() override {
    track_back_key = true;
    set_sprite(loadSprite(game(), "background/main_menu_1.png", "main_menu_1"));
    add<MmBtnPlay>(play_button_place);
    add<BtnRc>(view().top_right_button());
    add<MmBtnShop>(view().top_left_button());
    add<BtnMmGames>({view().view_x + 130, view().view_y_2 - 40});
    // Reported by the controller, so a visit that gives way to the age gate does not count as a
    // menu entry.
    report_menu_entry(game());
  }

  void on_back_key() override { ins_dlg(game(), "exit"); }

  void on_key_press(Key key) override {
    if (key == Key::shift && game().is_desktop()) add<MmBtnDevmenu>(developer_button_place);
  }

  // Places a button one depth in front of the menu's picture.
  template <class Button>
  void add(Vec2 at) {
    instance_create<Button>(game(), at, depth - 1);
  }
};

}  // namespace

void build_main_menu(Game& game) {
  instance_create<Bg>(game, screen_centre);
  if (!enter_requested_age_gate(game)) instance_create<MmController>(game, screen_centre, 0);
}

}  // namespace moss
