/*
 * Lets the game go through its whole ad flow offline. One object carries two interfaces, AdSdk and
 * AdDisplay, so requests for ads and questions about what is on display work on the same state.
 * Each kind of ad has its own slot, which records whether an ad is loaded, while a full-screen ad
 * under way is held apart from the slots. Time is counted in steps and not read from a clock.
 */
#pragma once

#include <optional>
#include <string_view>

#include "platform/ad_display.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/message.hpp"
#include "platform/outside_services.hpp"
#include "platform/settings.hpp"
#include "platform/storage.hpp"

namespace moss {

/// An ad SDK and consent platform that needs no network. It counts in steps and sends the messages that a
/// real one would.
class AdStandIn final : public AdSdk, public AdDisplay {
 public:
  // Derived from the step rate, so the durations hold if the rate changes. This one is half a
  // second: at 60 steps a second it would be 30 steps.
  static constexpr int load_steps = steps_per_second / 2;
  static constexpr int interstitial_steps = 3 * steps_per_second;
  static constexpr int video_steps = 5 * steps_per_second;
  /// Says that an age has been given. The age itself is not kept.
  static constexpr std::string_view age_marker = "ad_sdk/age_given";

  AdStandIn(AdSupply supply, const Device& device, Storage& storage, MessageQueue& messages);

  void start(const AdKeys& keys) override;
  void set_age(int years) override;
  int consent() const override { return age_given_ ? 1 : 0; }

  Size banner_size() const override { return banner_size_; }
  void load_banner() override { request(banner_); }
  bool is_banner_loaded() const override { return banner_.loaded; }
  void set_banner_position(BannerAlign horizontal, BannerAlign vertical) override;
  void set_banner_visible(bool visible) override { banner_visible_ = visible; }
  // Loading and visibility are independent, so they may come in either order. A banner that has
  // loaded stays off display until it is made visible, since visibility starts as false.
  bool is_banner_on_display() const override { return banner_.loaded && banner_visible_; }
  void remove_banner() override;

  void load_interstitial() override { request(interstitial_); }
  void show_interstitial() override { show(FullScreenAd::Kind::interstitial); }

  // The silent supply claims a video even with nothing loaded, so a rewarded ad can be asked for
  // that has no loaded slot behind it.
  bool is_rewarded_available() const override { return video_.loaded || supply_ == AdSupply::silent; }
  void show_rewarded() override { show(FullScreenAd::Kind::rewarded_video); }

  void update() override;

  std::optional<BannerPlace> banner() const override;
  std::optional<FullScreenAd> full_screen_ad() const override;
  void close() override;

 private:
  /// Holds one ad of a kind.
  struct Slot {
    // A view, not a copy: the slots below point it at string literals, which last as long as the
    // program.
    std::string_view type;
    bool loaded = false;
    int steps_to_load = 0;
  };
  struct Showing {
    FullScreenAd::Kind kind;
    int steps = 0;
  };

  Slot& slot_of(FullScreenAd::Kind kind);
  void request(Slot& slot);
  void advance_load(Slot& slot);
  void show(FullScreenAd::Kind kind);
  void advance_showing(Showing& showing);
  void send(std::string_view type, std::string_view action, bool succeeded = true);

  AdSupply supply_;
  // The device, storage and message queue are borrowed, so they must outlive this object.
  const Device& device_;
  Storage& storage_;
  MessageQueue& messages_;

  bool age_given_ = false;
  Slot banner_{"banner"};
  Slot interstitial_{"inter"};
  Slot video_{"reward"};
  // A single optional, so at most one full-screen ad, of either kind, is up at a time. Empty means
  // none.
  std::optional<Showing> showing_;

  Size banner_size_{0, 0};
  BannerAlign horizontal_ = BannerAlign::centre;
  BannerAlign vertical_ = BannerAlign::top;
  bool banner_visible_ = false;
};

}  // namespace moss
