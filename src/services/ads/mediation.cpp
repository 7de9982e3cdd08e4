/*
 * Drives the ad SDK through alarms and its messages. An alarm asks for a load, the result comes
 * back through on_message, and a failed banner sets its alarm again. Rooms, dialogs and finished
 * loads place the banner through set_banner_position, which chooses between show_banner_at and
 * hide_banner. An interstitial also has to wait for time_inter, and its end restarts both the
 * cooldown and the loading.
 */
#include "services/ads/mediation.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/util/utilities.hpp"
#include "services/ads/banner.hpp"
#include "services/ads/reward.hpp"
#include "services/ads/win_end.hpp"
#include "services/analytics/analytics_controller.hpp"
#include "services/app/app_globals.hpp"

namespace moss {
namespace {

constexpr int settling_delay = 40;  ///< A room or a closed dialog is on its own this long before the banner.
constexpr int retry_delay = seconds(15);
constexpr int reload_delay = seconds(2);
constexpr int cooldown = seconds(30);

/// The rooms that ask for the banner, and between which it stays up.
constexpr std::array ads_list{rm_painting_gallery, rm_painting,     rm_menu, rm_language, rm_house,
                              rm_house_fridge,     rm_house_kitchen};

bool is_banner_room(RoomId room) {
  return array_find(ads_list, room) >= 0;
}

/// Where along its top a room has space for the banner; none when it has not.
std::optional<BannerAlign> banner_space_in(RoomId room) {
  // The kitchen is a banner room too, so it has to be tested before the general case, which would
  // centre its banner.
  if (room == rm_start || room == rm_house_kitchen) return BannerAlign::left;
  if (room == rm_rc || is_banner_room(room)) return BannerAlign::centre;
  return std::nullopt;
}

}  // namespace

void Mediation::on_create() {
  persistent = true;
  sdk().start(game().platform.store().ad_keys);
  measure_banner();
  load_banner_.set(seconds(5));
  load_interstitial_.set(seconds(30));
}

bool Mediation::may_load() const {
  return !game().fields<AppGlobals>().noads;
}

void Mediation::on_message(const Message& message) {
  const std::optional<AdEvent> event = AdEvent::from(message);
  if (!event) return;
  if (event->type == "banner") on_banner_event(*event);
  if (event->type == "inter") on_interstitial_event(*event);
  if (event->type == "reward") on_reward_event(*event);
}

// The banner.

void Mediation::measure_banner() {
  const Size size = game().is_desktop() ? Size{500, 90} : sdk().banner_size();
  b_width = size.x;
  b_height = size.y;
}

void Mediation::load_banner() {
  if (may_load()) sdk().load_banner();
}

void Mediation::load_banner_soon() {
  // A running alarm keeps its time, so repeated calls cannot cut a 15-second retry down to one
  // step.
  if (!load_banner_.running()) load_banner_.set(1);
}

void Mediation::on_banner_event(const AdEvent& event) {
  if (event.action != "load") return;
  int_banner = event.sta == 1;
  if (int_banner) return place_banner_in(10);
  if (auto* analytics = world().first<AnalyticsController>()) analytics->no_fill("banner");
  load_banner_.set(retry_delay);
}

void Mediation::place_banner() {
  const bool is_loaded = sdk().is_banner_loaded();
  // The desktop has a placeholder to place even when the SDK has nothing. Elsewhere an unloaded
  // banner is placed later, after its load event.
  if (is_loaded || game().is_desktop()) set_banner_position();
  if (!is_loaded) load_banner_soon();
}

void Mediation::set_banner_position(RoomId room) {
  if (!globals().ad) return hide_banner();

  // The parental gate counts as no dialog at all.
  const Dlg* dialog = world().frontmost<Dlg>();
  if (dialog && dialog->name != "captha") {
    return dialog->banner_enable ? show_banner_at(dialog->banner_halign, dialog->banner_valign)
                                 : hide_banner();
  }
  const std::optional<BannerAlign> space = banner_space_in(room);
  return space ? show_banner_at(*space, BannerAlign::top) : hide_banner();
}

void Mediation::show_banner_at(BannerAlign horizontal, BannerAlign vertical) {
  sdk().set_banner_position(horizontal, vertical);
  measure_banner();  // The window may have been resized.
  horizontal_ = horizontal;
  vertical_ = vertical;
  for (PsevdoBanner& placeholder : world().all<PsevdoBanner>()) {
    placeholder.halign = horizontal;
    placeholder.valign = vertical;
  }
  show_banner();
}

void Mediation::show_banner() {
  // While a curtain is up the placing is put off by a second, and then again, until the curtain
  // has gone.
  if (world().exists<WinEnd>()) return place_banner_in(seconds(1));

  auto* analytics = world().first<AnalyticsController>();
  if (analytics && !analytics->banner_vis && int_banner && sdk().is_banner_loaded())
    analytics->before_banner();
  sdk().set_banner_visible(true);
  set_placeholder_visible(true);
}

void Mediation::hide_banner() {
  auto* analytics = world().first<AnalyticsController>();
  if (analytics && analytics->banner_vis) analytics->after_banner();
  sdk().set_banner_visible(false);
  set_placeholder_visible(false);
}

void Mediation::remove_banner() {
  int_banner = false;
  sdk().remove_banner();
  set_placeholder_visible(false);
}

void Mediation::set_placeholder_visible(bool shown) {
  for (PsevdoBanner& placeholder : world().all<PsevdoBanner>()) placeholder.visible = shown;
}

bool Mediation::place_banner_for_dialog() {
  // False means that nothing was placed and a load was asked for at most. When it succeeds, the
  // banner goes where the dialog or room then in front wants it.
  if (!game().is_desktop() && !sdk().is_banner_loaded()) {
    load_banner_soon();
    return false;
  }
  set_banner_position();
  return true;
}

void Mediation::hide_banner_for_dialog() {
  // A placement still pending could bring the banner back after it was hidden.
  place_banner_.cancel();
  hide_banner();
}

void Mediation::on_dialog_closed() {
  place_banner_in(settling_delay);
}

void Mediation::on_room_start() {
  // Between two banner rooms on_room_end has already placed the banner, so only an arrival from
  // elsewhere, such as rm_start to rm_menu, waits out the delay.
  if (is_banner_room(world().room()) && !is_banner_room(globals().room_pre)) place_banner_in(settling_delay);
}

void Mediation::on_room_end() {
  if (world().room() == rm_free_res) return;
  if (is_banner_room(world().room()) && is_banner_room(globals().room_next_)) {
    // The room being left is still the current one, so the next must be passed. With no dialog
    // open, leaving rm_menu for rm_house_kitchen moves the banner from the centre to the left at
    // once.
    set_banner_position(globals().room_next_);
  } else {
    hide_banner();
  }
}

void Mediation::on_draw_gui(Renderer& renderer) {
  if (!sdk().is_banner_on_display()) return;
  draw_banner_glow(renderer, banner_rect(renderer.view(), {b_width, b_height}, horizontal_, vertical_));
}

// The interstitial.

void Mediation::load_interstitial() {
  if (may_load() && !int_load) sdk().load_interstitial();
}

bool Mediation::show_interstitial(Callback on_over) {
  if (!globals().ad) return false;
  // A missing interstitial is asked for even when the cooldown would refuse it anyway, so that a
  // later break may have one.
  if (!int_load) load_interstitial_.set(reload_delay);
  if (!int_load || !time_inter) return false;

  game().audio.pause_all();
  world().for_all<AnalyticsController>(&AnalyticsController::before_inter);
  sdk().show_interstitial();
  on_interstitial_over_ = std::move(on_over);
  return true;
}

void Mediation::on_interstitial_event(const AdEvent& event) {
  if (event.is_over()) return end_interstitial();
  if (event.action != "load" || !event.sta) return;
  int_load = event.sta != 0;
  if (int_load) return;
  if (auto* analytics = world().first<AnalyticsController>()) analytics->no_fill("inter");
  load_interstitial_.set(retry_delay);
}

void Mediation::end_interstitial() {
  // WinEnd::go_on runs as this callback and clears the member through forget_asker, so the
  // callback is moved out first and is not destroyed in mid-call.
  std::exchange(on_interstitial_over_, {})();
  game().audio.resume_all();
  time_inter = false;
  // The cooldown lasts 30 seconds and the reload starts after 2, which leaves 28 for fetching the
  // next interstitial.
  end_cooldown_.set(cooldown);
  int_load = false;
  load_interstitial_.set(reload_delay);
  world().for_all<AnalyticsController>(&AnalyticsController::after_inter);
}

// The rewarded video.

void Mediation::on_reward_event(const AdEvent& event) {
  // Being over does not earn the reward: leave takes the run home without setting reward_complete,
  // which the congrat branch does through reward_get.
  if (event.is_over()) {
    world().for_all<Reward>(&Reward::leave);
    world().for_all<AnalyticsController>(&AnalyticsController::after_reward);
  } else if (event.action == "congrat") {
    world().for_all<Reward>(&Reward::reward_get);
  } else if (event.action == "load") {
    dlog(game(), event.sta == 1 ? "reward loaded" : "reward not loaded");
  }
}

}  // namespace moss
