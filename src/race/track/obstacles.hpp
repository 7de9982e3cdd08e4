#pragma once

#include "race/track/track_object.hpp"

namespace moss {

/// An obstacle that costs a life. Once the car's rear wheel is all but past it, it can do no more harm.
class Hazard : public TrackObject {
 public:
  bool bol = false;  ///< It is spent.

 protected:
  using TrackObject::TrackObject;

  /// Sends it tumbling away as a loose box that soon fades.
  void knock_down();

 private:
  void on_step() override;
};

class SpLava final : public Hazard {
 public:
  SpLava() : Hazard({"spr_race_lava", "sprites/lava.json", "idle"}) {}

 private:
  void build_fixture() override { bind_sensor(Polygon::box(Vec2{100, 70})); }
  void on_hit() override;
  void on_animation_end() override { puppet.play("idle"); }
};

/// The snapping flower.
class SpPlant final : public Hazard {
 public:
  SpPlant() : Hazard({"spr_race_plant", "sprites/flower.json", "idle"}) {}

 private:
  void build_fixture() override { bind_sensor(Polygon::box(Vec2{70, 80})); }
  void on_hit() override;
  void on_animation_end() override { puppet.play("idle"); }
};

/// The toy brick.
class SpLego final : public Hazard {
 public:
  SpLego() : Hazard({"spr_race_lego", "sprites/lego.json", "obst_lego"}) {}

 private:
  void build_fixture() override;
  void on_hit() override;
};

}  // namespace moss
