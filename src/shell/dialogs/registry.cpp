/*
 * Connects the name of a dialog with the function that fills it. A dialog arrives with its name
 * already set, get_dialog looks that name up, and the builder found adds the pictures, texts and
 * buttons.
 */
#include "shell/dialogs/registry.hpp"

#include "core/dialogs/dlg.hpp"
#include "shell/dialogs/daily_gift.hpp"
#include "shell/dialogs/gallery_dialog.hpp"
#include "shell/dialogs/no_inet.hpp"
#include "shell/dialogs/questions.hpp"
#include "shell/dialogs/race_dialogs.hpp"
#include "shell/dialogs/shop.hpp"
#include "shell/gates/parental_gate.hpp"
#include "shell/menu/mini_games.hpp"
#include "shell/settings/settings_screen.hpp"

namespace moss {
namespace {

// A new dialog needs a line here to get its content. Names must be unique, because the search
// stops at the first match. A lambda can stand in for a builder as long as it captures nothing.
constexpr DialogContent registry[]{
    // Menus and questions.
    {"mini_games", build_mini_games_dialog},
    {"settings", build_settings_dialog},
    {"captha", build_captcha_dialog},
    {"exit", build_exit_dialog},
    {"rate_us", build_rate_us_dialog},
    {"coming_soon_race",
     [](Dlg& dialog) {
       dialog.set_sprite(loadSprite(dialog.game(), "race/coming_soon.png", "spr_race_coming"));
     }},

    // The shop and the daily gift.
    {"shop", build_shop},
    {"no_inet", build_no_inet},
    {"daily_gift_coins", build_daily_gift_coins},
    {"daily_gift_food", build_daily_gift_food},

    // The race.
    {"pause", build_pause_dialog},
    {"race_lose", build_race_lose_dialog},
    {"race_finish", build_race_finish_dialog},

    // Colouring.
    {"paint_galery", build_gallery_dialog},
};

}  // namespace

// The table lives as long as the program, so the span stays valid.
std::span<const DialogContent> dialog_registry() {
  return registry;
}

void get_dialog(Dlg& dialog) {
  const auto* content = std::ranges::find(registry, dialog.name, &DialogContent::name);
  // A name that is not in the table leaves the dialog as it came.
  if (content != std::end(registry)) content->build(dialog);
}

}  // namespace moss
