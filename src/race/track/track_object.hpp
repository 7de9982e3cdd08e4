#pragma once

#include <memory>
#include <string_view>

#include "race/car/car_character.hpp"
#include "race/race_physics.hpp"
#include "race/spawn/level_piece.hpp"

namespace moss {

/// What a kind of track object looks like.
struct TrackLook {
  std::string_view cache_name;
  std::string_view file;
  std::string_view animation;  ///< The first one; empty for a still picture.
};

/// Something along the track. When it arms itself, it turns to its record's angle and builds its fixture.
class TrackObject : public PieceOf<ObjectRecord> {
 public:
  /// Its sensor until it is set off, or its solid box.
  std::unique_ptr<Body> binded;

 protected:
  explicit TrackObject(const TrackLook& kind = {}) : kind_(kind) {}

  void on_create() override;
  void arm() override;
  virtual void build_fixture() {}
  /// The car has touched its sensor, which is gone by now.
  virtual void on_hit() {}

  void bind_sensor(Shape shape, BodyKinds set_off_by = body_kind::wheel);
  /// Makes it a loose box as large as it looks, which also meets the kinds given.
  void bind_loose_box(const Material& material, BodyKinds meets = 0);
  Vec2 sprite_size() const;

  void hit_cars(const Obstacle& obstacle) const;
  /// Writes the debug line and plays the sound.
  void announce(std::string_view line, std::string_view sound) const;
  /// From the next draw on, its alpha falls from this by a tenth a frame, and at 0 it goes.
  void fade_from(double alpha);

 private:
  void draw_in_world(Renderer& renderer) override;

  TrackLook kind_;
  bool is_fading_ = false;
};

}  // namespace moss
