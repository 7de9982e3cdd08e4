/*
 * Declares the things a car collects or runs over for an effect, each with a sensor that wheels
 * set off once.
 */
#pragma once

#include "race/track/track_object.hpp"

namespace moss {

// A race ticket, which goes as soon as it is touched.
class SpTicket final : public TrackObject {
 public:
  SpTicket() : TrackObject({"spr_race_ticket", "sprites/boost_ticket.png"}) {}

  /// Counts it, and flies it to the counter when there is one.
  void get_ticket();

 private:
  void build_fixture() override { bind_sensor(Polygon::box(sprite_size())); }
  void on_hit() override;
};

/// The speed pad.
class SpSpeed final : public TrackObject {
 public:
  SpSpeed() : TrackObject({"spr_race_speed_up", "sprites/boost_speed.png"}) {}

  // Set when it is touched, while the pad is still visible and fading.
  bool used = false;

 private:
  // Smaller than the picture: a pad 100 wide gets a sensor 80 wide.
  void build_fixture() override { bind_sensor(Polygon::box(sprite_size() * 0.8)); }
  void on_hit() override;
};

// A snail that slows the cars.
class SpSnail final : public TrackObject {
 public:
  SpSnail() : TrackObject({"spr_race_snail", "sprites/boost_snail.png"}) {}

  bool used = false;

 private:
  void on_create() override;
  void build_fixture() override { bind_sensor(Circle{50}); }
  void on_hit() override;
};

}  // namespace moss
