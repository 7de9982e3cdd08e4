#pragma once

#include "core/game_object.hpp"

namespace moss {

/// Shows the ads of an SDK that cannot draw, over everything, as a real one would. A full-screen ad keeps
/// every press from the game, so the overlay must be older than MtPool. Its box is that ad's close button.
class AdOverlay final : public GameObject {
 public:
  explicit AdOverlay(AdDisplay& display) : display_(display) {}

 private:
  void on_create() override { persistent = true; }
  void on_begin_step() override;
  void on_draw(Renderer& /*renderer*/) override {}
  void on_draw_gui(Renderer& renderer) override;

  void take_input();
  void draw_banner(Renderer& renderer, const BannerPlace& place);
  void draw_full_screen(Renderer& renderer, const FullScreenAd& ad);

  AdDisplay& display_;
};

}  // namespace moss
