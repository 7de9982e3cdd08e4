#pragma once

#include "core/dialogs/dlg.hpp"
#include "services/ads/mediation.hpp"
#include "services/ads/reward.hpp"
#include "services/ads/win_end.hpp"
#include "support/game_test.hpp"

namespace moss {

inline Color color_at(const Image& image, Size pixel) {
  const std::uint8_t* bytes = &image.bytes[image.offset(pixel)];
  return Color::rgb(bytes[0], bytes[1], bytes[2]);
}

/// Plays a second run, since a first one has no banners and no interstitials.
class AdsTest : public GameTest {
 public:
  AdsTest() { set_stored("run", 1); }

  /// The test then plays the ad SDK's part itself.
  void silence_sdk() { options.settings.stand_ins.ads = AdSupply::silent; }
  /// Arrives in the next step.
  void post_reply(const std::string& type, const std::string& action, double sta = 1) {
    game().platform.messages.post({{{"id", "ad_sdk"}, {"type", type}, {"action", action}, {"sta", sta}}});
  }
  void reply(const std::string& type, const std::string& action, double sta = 1) {
    post_reply(type, action, sta);
    step();
  }

  AdDisplay& ads() { return *game().platform.ad_display; }
  void wait_for_interstitial_load() {
    step_until([&] { return the<Mediation>().int_load; });
  }
  void wait_for_video_load() {
    step_until([&] { return is_reward_ready(game()); });
  }
  void wait_for_full_screen_ad() {
    step_until([&] { return ads().full_screen_ad().has_value(); });
  }
  void wait_until_covered() {
    step_until([&] { return count<WinEnd>() == 1 && the<WinEnd>().puppet.is_playing("idle"); });
  }
  /// Gives the number of steps that it took.
  int wait_out_break() {
    return step_until([&] { return count<WinEnd>() + count<Reward>() == 0; });
  }
};

}  // namespace moss
