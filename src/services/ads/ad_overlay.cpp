/*
 * Polls display_ for its current ads and shows them, keeping no copy of their state. Each step
 * on_begin_step sets the depth, picture and touch box for a full-screen ad, or drops them when it
 * has ended, and while the ad lasts it also swallows the input. The GUI draw asks display_ again
 * and paints the banner first, so that a full-screen ad covers it. The sprite doubles as the sign
 * that the ad has been prepared.
 */
#include "services/ads/ad_overlay.hpp"

#include "core/touch/mt_pool.hpp"
#include "services/ads/banner.hpp"
#include "services/ads/win_end.hpp"

namespace moss {
namespace {

constexpr Vec2 close_button_size{100, 100};
constexpr Color paper = Color::hex(0xBFE9FF);

SpritePtr load_ad(Game& game, std::string_view file) {
  return loadSprite(game, file, file);
}

void draw_progress(Renderer& renderer, const Rect& screen, double progress) {
  constexpr double thickness = 12;
  const Vec2 corner{screen.left, screen.bottom - thickness};
  renderer.fill_rect(Rect::at(corner, {screen.width(), thickness}), colors::white, 0.6);
  // Progress runs from 0 to 1: at 0.25 on a screen 800 wide, this part is 200 wide.
  renderer.fill_rect(Rect::at(corner, {screen.width() * progress, thickness}), Color::hex(0xFE970C));
}

}  // namespace

void AdOverlay::on_begin_step() {
  const std::optional<FullScreenAd> ad = display_.full_screen_ad();
  // Dialogs open in front of everything, so it comes as far forward as the curtain only while it must.
  depth = (ad ? WinEnd::curtain_depth : default_depth) - 1;
  if (!ad) {
    mask.reset();
    if (sprite()) game().sprites.forget(sprite());  // An ad is large, and the next is far off.
    return set_sprite(nullptr);
  }

  const bool is_video = ad->kind == FullScreenAd::Kind::rewarded_video;
  if (!sprite()) set_sprite(load_ad(game(), is_video ? "ads/video.json" : "ads/interstitial.png"));
  const Rect& camera = world().camera();
  move_to({camera.right - ViewFields::button_inset, camera.top + ViewFields::button_inset});
  mask = Rect::around({0, 0}, close_button_size);
  take_input();
}

void AdOverlay::take_input() {
  Input& input = game().platform.input;
  bool closes = input.pressed(Key::back);
  input.consume(Key::back);
  // The loop goes on after a hit, because the remaining presses must still be kept from the game.
  for (int touch = 0; touch < touch_count; ++touch) {
    if (input.touch(touch).pressed && contains(touch_point(game(), touch))) closes = true;
    input.consume_press(touch);
  }
  if (closes) display_.close();
}

void AdOverlay::on_draw_gui(Renderer& renderer) {
  if (const auto place = display_.banner()) draw_banner(renderer, *place);
  // An ad that starts after this step's on_begin_step has no sprite yet, and waits for the next
  // step to be drawn.
  if (const auto ad = display_.full_screen_ad(); ad && sprite()) draw_full_screen(renderer, *ad);
}

void AdOverlay::draw_banner(Renderer& renderer, const BannerPlace& place) {
  renderer.draw_stretched(load_ad(game(), "ads/banner.png"),
                          banner_rect(renderer.view(), place.size, place.horizontal, place.vertical));
}

void AdOverlay::draw_full_screen(Renderer& renderer, const FullScreenAd& ad) {
  // The room may change under the ad, so it is drawn in a view of its own.
  const Vec2 size = view().size();
  // Centred on the origin: a view of 800 by 600 has its edges at -400, 400, -300 and 300, wherever
  // the room's camera stands.
  const Rect screen = Rect::around({0, 0}, size);
  const auto whole_screen = renderer.use_view(screen);
  renderer.fill_rect(screen, paper);
  self_draw(renderer, screen.centre(), look);
  draw_progress(renderer, screen, ad.progress);

  const Vec2 button{screen.right - ViewFields::button_inset, screen.top + ViewFields::button_inset};
  renderer.draw(sprite_asset(game(), "btn_001"), button);
  renderer.draw(sprite_asset(game(), "cross_big"), button);
}

}  // namespace moss
