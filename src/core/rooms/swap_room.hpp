#pragma once

#include "core/rooms/room_change.hpp"

namespace moss {

enum class Easing { linear, slow_start, slow_start_and_end };

/// A progress from 0 to 1, eased.
double get_pos_easing_anim(Easing curve, double pos);

/// The transition between two rooms. While it runs it shows the application surface in the runtime's place,
/// together with a picture of the room that was left.
class SwapRoom final : public GameObject {
 public:
  explicit SwapRoom(TransitionMode mode) : type(mode) {}

  const TransitionMode type;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_post_draw(Renderer& renderer) override;

  void draw_cross_fade(Renderer& renderer, const Surface& new_room) const;
  void draw_slide(Renderer& renderer, const Surface& new_room) const;

  SpritePtr old_room_;
  double pos = 0;
};

}  // namespace moss
