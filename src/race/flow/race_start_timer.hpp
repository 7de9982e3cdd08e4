#pragma once

#include <deque>

#include "core/game_object.hpp"

namespace moss {

/// The countdown: 3, 2, 1, go, while the camera pulls back. The race waits for as long as it exists.
class RaceStartTimer final : public GameObject {
 private:
  static constexpr int repeat_time = 30;  ///< Steps for a digit.
  static constexpr int go_timer = 15;
  static constexpr int zoom_time = 3 * repeat_time;

  void on_create() override;
  void on_step() override;
  void on_draw(Renderer& renderer) override;

  void show_next();

  std::deque<SpritePtr> waiting_;
  int all_timer = zoom_time + go_timer;  ///< Steps until the camera has pulled back.
  Alarm next_{*this, [this] { show_next(); }};
};

}  // namespace moss
