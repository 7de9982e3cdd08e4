/*
 * Builds the language screen: a control object sets out one button for each language whose flag is
 * in the package, and adds a way back if there is one. A tap on a flag sets the language, reports
 * the choice and returns to the settings. The check mark is loaded once under spr_sel, and the
 * button marked sel looks it up by that name when it draws.
 */
#include "shell/settings/language_screen.hpp"

#include <algorithm>

#include "core/analytics/send_event.hpp"
#include "core/rooms/room_change.hpp"
#include "shell/settings/btn_back.hpp"

namespace moss {

namespace {

constexpr std::string_view spr_sel = "spr_sel";  ///< The check mark's cache name.

/// The grid fills column by column.
Vec2 flag_place(int slot) {
  // Slot 5 gives column 5 / 4 = 1 and row 5 % 4 = 1, so it lies at (670, 280).
  constexpr int rows = 4;
  return Vec2{345, 170} + Vec2{325, 110} * Vec2{slot / rows, slot % rows};
}

/// Shows the background and sets out the flags.
class SettingsLangControl final : public GameObject {
  void on_create() override {
    set_out_flags();
    loadSprite(game(), "lang/icon_check.png", spr_sel);
    set_sprite(loadSprite(game(), "background/background_language.png", "spr_bg_lang"));

    // Coming from rm_start there is no back button, so the player leaves by choosing a language.
    if (globals().room_pre == rm_start) return;
    auto& back = instance_create<BtnBack>(game(), view().top_right_button(), depth - 3);
    if (globals().room_pre == rm_rc) back.glif = loadSprite(game(), "ui/icons/arrow.png", "spr_arrow_back");
  }

  void set_out_flags() {
    const std::string current = stored_language(game());
    auto lang_list = language_codes;
    // Moves the current language to the first slot and keeps the others in their order.
    std::stable_partition(lang_list.begin(), lang_list.end(),
                          [&](std::string_view code) { return code == current; });

    int slot = 0;
    for (const std::string_view code : lang_list) {
      // A language without a flag is skipped before slot++ runs, so it leaves no gap in the grid.
      if (!game().platform.package.exists(flag_file(code))) continue;
      world().create<BtnLanguage>(flag_place(slot++), default_depth, code).sel = code == current;
    }
  }
};

}  // namespace

void build_language_screen(Game& game) {
  instance_create<SettingsLangControl>(game, screen_centre, 0);
}

std::string flag_file(std::string_view code) {
  return "lang/" + std::string(code) + ".png";
}

void BtnLanguage::on_create() {
  set_sprite(sprite_asset(game(), "btn_004"));
  glif = loadSprite(game(), flag_file(locale), locale);
}

void BtnLanguage::on_action() {
  // Compared before set_lang, so that it is the language from before the tap that counts.
  const bool is_current = locale == stored_language(game());
  game().lk.set_lang(game(), locale);
  // Choosing the current language again is reported as a failed change, though the screen closes
  // all the same.
  if (is_current) {
    send_topic_event(game(), "settings", "exit_language_change", "language_change_fail");
  } else {
    send_topic_event(game(), "settings", "language_change_success", locale);
  }
  fade_to_room(game(), rm_rc);
}

void BtnLanguage::on_draw(Renderer& renderer) {
  Btn::on_draw(renderer);
  if (!sel) return;
  const double beyond_name = locale == "pt" ? 100 : 80;
  draw_over(renderer, game().sprites.find(spr_sel), {x + beyond_name * look.scale.x, y});
}

}  // namespace moss
