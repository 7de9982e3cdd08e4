/*
 * Runs the buttons of the settings dialog. The sound and music buttons keep no state of their own
 * for the setting: a tap flips the stored value, and the icon is picked from that value at each
 * draw. The other buttons lead to the languages, the other games and the shop, and report the tap
 * first.
 */
#include "shell/settings/settings_buttons.hpp"

#include "core/analytics/send_event.hpp"
#include "core/rooms/room_change.hpp"
#include "core/sound/sound.hpp"
#include "services/ads/open_shop.hpp"
#include "services/app/room_music.hpp"
#include "shell/settings/language_screen.hpp"

namespace moss {

namespace {

void report_switch(Game& game, std::string_view setting, bool on) {
  send_topic_event(game, "settings", setting, on ? "on" : "off");
}

}  // namespace

void SettingsBtn::on_create() {
  set_sprite(sprite_asset(game(), "spr_btnSettings2"));
}

void SettingsBtn::on_draw(Renderer& renderer) {
  DlgBtn::on_draw(renderer);
  // The icon is looked up anew at each draw, so a switch made by another button shows without any
  // notice.
  draw_over(renderer, sprite_asset(game(), icon()), bbox().top_left() + icon_place_ * look.scale.x);
}

std::string_view BtnSettingsMusic::icon() const {
  return music_setting(game()) != 0 ? "spr_msc" : "spr_no_msc";
}

void BtnSettingsMusic::on_use() {
  switch_music(music_setting(game()) == 0);
}

// Sets the music to a given state instead of flipping it, so that the sound button can call it as
// well.
void BtnSettingsMusic::switch_music(bool on) {
  look.frame = on ? 1 : 0;
  ud_set(game(), "music", on ? 1 : 0);
  if (on) {
    play_room_music(game());
  } else {
    game().audio.stop(menu_snd);
  }
  report_switch(game(), "music", on);
}

std::string_view BtnSettingsSound::icon() const {
  return sound_setting(game()) != 0 ? "spr_snd" : "spr_no_snd";
}

void BtnSettingsSound::on_use() {
  const bool on = sound_setting(game()) == 0;
  ud_set(game(), "sound", on ? 1 : 0);
  // The music takes the sound's new state whatever it was before: with music off, turning the
  // sound on starts it too. One tap therefore sends a music event for each music button and then
  // the sound event. Switching the music alone leaves the sound as it was.
  for (BtnSettingsMusic& music : world().all<BtnSettingsMusic>()) music.switch_music(on);
  report_switch(game(), "sound", on);
}

void BtnSettingsLang::on_create() {
  SettingsBtn::on_create();
  const std::string code = stored_language(game());
  // The code is part of the cache name, so each language's flag has an entry of its own.
  flag_ = loadSprite(game(), flag_file(code), "spr_lang_curr_" + code);
}

void BtnSettingsLang::on_use() {
  send_topic_event(game(), "settings", "tap_language_change");
  fade_to_room(game(), rm_language);
}

void BtnSettingsLang::on_draw(Renderer& renderer) {
  SettingsBtn::on_draw(renderer);
  draw_over(renderer, flag_, {x + 40 * look.scale.x, y});
}

void BtnSettingsGames::on_create() {
  marks_.dress(*this, "spr_btn_games_wide");
}

void BtnSettingsGames::on_use() {
  // The callback holds the game and not the button, so it does not depend on the button still
  // being there when the gate lets the player through.
  ask_for_other_games(game(), "settings", "settings_other_games",
                      [&game = game()] { open_other_games(game); });
}

void BtnSettingsGames::on_draw(Renderer& renderer) {
  DlgBtn::on_draw(renderer);
  marks_.draw_marks(renderer, *this);
}

void BtnSettingsStore::on_create() {
  set_sprite(sprite_asset(game(), "spr_btn_store"));
}

void BtnSettingsStore::on_use() {
  send_topic_event(game(), "settings", "tap_shop");
  open_shop(game(), "settings");
}

}  // namespace moss
