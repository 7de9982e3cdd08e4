#pragma once

#include "core/game_object.hpp"
#include "services/analytics/discovered_rooms.hpp"

namespace moss {

/// Reports the run, the way through the rooms and the ads that were shown.
class AnalyticsController final : public GameObject {
 public:
  bool banner_vis = false;  ///< The banner is counted as visible.

  void before_reward() { report_counter("before_reward", ++reward_count); }
  void after_reward() { report_counter("after_reward", reward_count); }
  void before_inter() { report_counter("before_inter", ++inter_count); }
  void after_inter() { report_counter("after_inter", inter_count); }
  void before_banner();
  void after_banner();
  void show_banner() { report_counter("show_banner", banner_count); }
  /// A load of a "banner" or an "inter" has failed.
  void no_fill(std::string_view kind);

 private:
  void on_create() override;
  void on_step() override;
  void on_room_start() override;
  void on_room_end() override;

  void tick();
  void banner_show_time();
  void report_counter(std::string_view counter, int value);
  void report_funnel(std::string_view edge);

  int time_in_room = 0;  ///< Steps.
  int time_banner = 0;   ///< Steps of visible banner since the last full minute.
  int banner_minute = 0;
  int banner_count = 0;
  int inter_count = 0;
  int reward_count = 0;
  int visited_room_counter = 0;
  DiscoveredRooms discovered_struct;

  Alarm tick_{*this, [this] { tick(); }};
};

}  // namespace moss
