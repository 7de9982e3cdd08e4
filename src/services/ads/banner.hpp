#pragma once

#include "core/game_object.hpp"

namespace moss {

/// Where a banner of that size stands on a screen.
Rect banner_rect(const Rect& screen, Vec2 size, BannerAlign horizontal, BannerAlign vertical);

/// In room units.
Vec2 get_banner_size(const Game& game);

/// The ad SDK's banner is on the screen, or the developers' placeholder exists: things at the top should keep
/// clear of it.
bool is_banner_present(const Game& game);

/// Stands where the banner would on the developers' build, which has no ad SDK. Elsewhere it removes itself.
class PsevdoBanner final : public GameObject {
 public:
  static constexpr double width = 625;
  static constexpr double height = 98;

  BannerAlign halign = BannerAlign::centre;
  BannerAlign valign = BannerAlign::top;

 private:
  void on_create() override;
  void on_draw_end(Renderer& renderer) override;
};

/// A bright border and a glow around a banner.
void draw_banner_glow(Renderer& renderer, const Rect& banner);

}  // namespace moss
