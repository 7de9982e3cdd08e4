#pragma once

#include "race/track/track_object.hpp"

namespace moss {

// What the car can run into without losing a life.

/// A puddle.
class SpLuja final : public TrackObject {
 public:
  SpLuja() : TrackObject({"spr_race_luja", "sprites/luja.json", "idle"}) {}

 private:
  void build_fixture() override { bind_sensor(Polygon::box(Vec2{40, 60})); }
  void on_hit() override { puppet.play("action"); }
  void on_animation_end() override;
};

/// A pile of brushwood.
class SpHvorost final : public TrackObject {
 public:
  SpHvorost() : TrackObject({"spr_race_hvorost", "sprites/hvorost.json", "idle"}) {}

 private:
  void build_fixture() override { bind_sensor(Polygon::box(Vec2{40, 80})); }
  void on_hit() override;
  void on_animation_end() override;
};

/// A traffic cone.
class SpConus final : public TrackObject {
 public:
  SpConus() : TrackObject({"spr_race_conus", "sprites/conus.json", "idle"}) {}

 private:
  void build_fixture() override { bind_sensor(Polygon::box(Vec2{40, 80})); }
  void on_hit() override;
  void on_animation_end() override;
};

/// A flying saucer, which is there only in some races.
class SpUfo final : public TrackObject {
 public:
  SpUfo() : TrackObject({"spr_race_ufo", "sprites/ufo.json", "idle"}) {}

 private:
  void build_fixture() override;
  void on_hit() override { puppet.play("broken_falling"); }
  void on_animation_end() override;
};

/// A loose wooden box.
class SpBox final : public TrackObject {
 public:
  SpBox() : TrackObject({"spr_wood_box", "race/spr_box.png"}) {}

 private:
  void build_fixture() override;
};

}  // namespace moss
