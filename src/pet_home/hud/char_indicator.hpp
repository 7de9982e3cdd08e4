#pragma once

#include "core/buttons/btn.hpp"
#include "pet_home/needs/needs.hpp"

namespace moss {

/// How far a need has risen from its baseline toward its maximum, from 0 to 1.
double need_fraction(double need, double baseline, double max);

/// A gauge, or the ring. The indicator places it and draws it.
class CharIndicatorGreen final : public GameObject {
 public:
  /// `fill` runs from 0 to 1.
  void draw_at(Renderer& renderer, Vec2 at, double fill);

 private:
  void on_create() override;
  void on_draw(Renderer& /*renderer*/) override {}
};

/// The pet's picture in a ring of its well-being. A tap slides out a gauge for each need.
class CharIndicator final : public Btn {
 public:
  bool open = false;
  Needs procents;  ///< The fractions shown, from 0 for a need that is met to 1.

  void on_action() override { open = !open; }

 private:
  void on_create() override;
  void on_end_step() override;
  void on_draw(Renderer& renderer) override;

  /// The need's fraction. Each call also lowers its baseline a little.
  double get_proc(NeedKind need);
  void draw_panel(Renderer& renderer);
  void draw_ring(Renderer& renderer);

  SpritePtr char_spr;
  SpritePtr spr_big_base;
  SpritePtr spr_base;
  PerNeed<SpritePtr> icons_;
  PerNeed<Handle<CharIndicatorGreen>> gauges_;
  Handle<CharIndicatorGreen> ring_;
  Vec2 base_pos{0, 0};  ///< From the button to the panel.
};

}  // namespace moss
