#pragma once

#include "race/track/track_object.hpp"

namespace moss {

struct TappableKind {
  TrackLook look;
  Vec2 click_size;
  std::string_view debug_line;
  std::string_view sound;
};

/// Scenery that holds still until a tap or a trigger sets it off, once. The car passes through it.
class Tappable : public TrackObject {
 public:
  bool md = false;       ///< It has been set off.
  const Rect click_box;  ///< Around its position, neither turned nor scaled.

  /// Says whether this was the press that set it off.
  bool press();
  void trigger() final { press(); }

 protected:
  explicit Tappable(const TappableKind& kind);

 private:
  void on_create() override;
  void draw_in_world(Renderer& renderer) override;

  const TappableKind& kind_;
};

class SpBallons final : public Tappable {
 public:
  SpBallons();

 private:
  void on_animation_end() override { destroy(); }
};

class SpCannon final : public Tappable {
 public:
  SpCannon();

 private:
  void on_animation_end() override { puppet.hold_frame(0); }
};

/// A puddle of paint.
class SpLujaCraski final : public Tappable {
 public:
  SpLujaCraski();

 private:
  void on_animation_end() override { puppet.hold_frame(1); }
};

/// An unseen box that, when a wheel runs through it, sets off the object in which it is nested.
class SpTrigger final : public TrackObject {
 public:
  Handle<LevelSpawner> parrent;

  void trigger() override;

 private:
  void arm() override;
  void on_hit() override;
};

}  // namespace moss
