#pragma once

#include "core/dialogs/banner_controller.hpp"
#include "services/ads/ad_event.hpp"

namespace moss {

/// The ad controller. It keeps a banner and an interstitial loaded, places the banner by room and dialog, and
/// passes the ad SDK's replies on to whoever waits for them.
class Mediation final : public BannerController {
 public:
  bool time_inter = true;  ///< The cooldown after the last interstitial is over.
  bool int_load = false;   ///< An interstitial is loaded.

  /// Shows the banner where the frontmost dialog, or else the room, wants it; or hides it.
  void set_banner_position(RoomId room);
  void set_banner_position() { set_banner_position(world().room()); }
  void place_banner_in(int steps) { place_banner_.set(steps); }
  void hide_banner();
  void remove_banner();

  /// False when none may be shown now, or none is loaded: then `on_over` is never raised.
  bool show_interstitial(Callback on_over);
  /// Whoever asked for the interstitial has gone on without waiting for its end.
  void forget_asker() { on_interstitial_over_ = {}; }

  bool place_banner_for_dialog() override;
  void hide_banner_for_dialog() override;
  void on_dialog_closed() override;

 private:
  void on_create() override;
  void on_message(const Message& message) override;
  void on_room_start() override;
  void on_room_end() override;
  void on_draw_gui(Renderer& renderer) override;

  AdSdk& sdk() const { return game().platform.ads; }
  bool may_load() const;

  void measure_banner();
  void load_banner();
  void load_banner_soon();
  void place_banner();
  void show_banner_at(BannerAlign horizontal, BannerAlign vertical);
  void show_banner();
  void set_placeholder_visible(bool shown);
  void load_interstitial();
  void end_interstitial();

  void on_banner_event(const AdEvent& event);
  void on_interstitial_event(const AdEvent& event);
  void on_reward_event(const AdEvent& event);

  bool int_banner = false;  ///< A banner has been loaded.
  Callback on_interstitial_over_;
  // The banner on the GUI layer, in display pixels.
  double b_width = 0;
  double b_height = 0;
  BannerAlign horizontal_ = BannerAlign::left;
  BannerAlign vertical_ = BannerAlign::top;

  Alarm load_banner_{*this, [this] { load_banner(); }};
  Alarm place_banner_{*this, [this] { place_banner(); }};
  Alarm load_interstitial_{*this, [this] { load_interstitial(); }};
  Alarm end_cooldown_{*this, [this] { time_inter = true; }};
};

}  // namespace moss
