/*
 * Ends the race in stages: a hit removes the HUD and the jump mask, the car stops 5 steps later,
 * and the result dialog follows after 45 more.
 */
#pragma once

#include "race/track/track_object.hpp"

namespace moss {

/// The finish line. No jump clears it.
class SpFinish final : public TrackObject {
 public:
  SpFinish() : TrackObject({"spr_race_finish", "sprites/finish.png"}) {}

 private:
  void build_fixture() override { bind_sensor(Polygon::box(Vec2{40, 4000})); }
  void on_hit() override;

  void stop_car();
  void show_result() const;

  Alarm stop_car_{*this, [this] { stop_car(); }};
  Alarm show_result_{*this, [this] { show_result(); }};
};

}  // namespace moss
