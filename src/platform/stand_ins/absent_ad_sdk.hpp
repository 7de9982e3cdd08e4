#pragma once

#include "platform/outside_services.hpp"

namespace moss {

/// The developers' build has no ad SDK: nothing happens, and every question is answered with no.
class AbsentAdSdk final : public AdSdk {
 public:
  void start(const AdKeys&) override {}
  void set_age(int) override {}
  int consent() const override { return 0; }

  Size banner_size() const override { return {0, 0}; }
  void load_banner() override {}
  bool is_banner_loaded() const override { return false; }
  void set_banner_position(BannerAlign, BannerAlign) override {}
  void set_banner_visible(bool) override {}
  bool is_banner_on_display() const override { return false; }
  void remove_banner() override {}

  void load_interstitial() override {}
  void show_interstitial() override {}

  bool is_rewarded_available() const override { return false; }
  void show_rewarded() override {}

  void update() override {}
};

}  // namespace moss
