/*
 * Shows the painted share as a bar and pays out what the bar passes. on_step() reads the share
 * into need_progress and lets cur_progress follow it; on_draw() fills the bar up to cur_progress
 * and hands the edge to reward_fill(). Coins, the stored best and the done button therefore follow
 * the moving bar, whereas the play buttons are told of a new share at once.
 */
#include "coloring/progress/coloring_progress.hpp"

#include <fmt/format.h>

#include "coloring/coloring_event.hpp"
#include "coloring/frames/frame_keys.hpp"
#include "coloring/picture/coloring_picture.hpp"
#include "coloring/progress/coloring_done_btn.hpp"
#include "coloring/progress/progress_rules.hpp"
#include "coloring/screen/coloring_play_btn.hpp"
#include "core/effects/coin_bar.hpp"

namespace moss {
namespace {

constexpr double easing_share = 0.004 * room_speed;
constexpr double marker_shrink = 0.1;  ///< A frame.

}  // namespace

void ColoringProgress::on_create() {
  DlgPic::on_create();
  ind = layout_key;
  set_sprite(base_);
  offer_to_tapped_frame();
  // Both start at the present share, so the bar of a saved painting does not run up from 0.
  need_progress = cur_progress = shown_progress(painted_share(world()));
}

void ColoringProgress::offer_to_tapped_frame() const {
  if (reaches_finish(shown_progress(painted_share(world())))) hang_in_tapped_frame(game());
}

void ColoringProgress::on_step() {
  DlgPic::on_step();
  log_counts();
  const double progress = shown_progress(painted_share(world()));
  if (!nearly_equal(progress, need_progress)) {
    need_progress = progress;
    for (ColoringPlayBtn& button : world().all<ColoringPlayBtn>()) button.set_active_by(progress);
  }
  cur_progress = approach(cur_progress, need_progress, easing_share);
}

void ColoringProgress::log_counts() const {
  const auto* picture = world().first<ColoringPicture>();
  if (!picture) return;
  const Painting& painting = picture->painting();
  dlog(game(), fmt::format("painted {} of {}: {:.2f}", painting.slots_tap_cnt(), painting.slots_cnt(),
                           painting.painted_share()));
}

void ColoringProgress::on_draw(Renderer& renderer) {
  const Rect bar = Rect::around(position(), base_->size());
  const Rect filled = Rect::at({0, 0}, {cur_progress * bar.width(), bar.height()});
  self_draw(renderer);
  renderer.draw_part(fill_, filled, bar.top_left());
  reward_fill(bar.left + filled.width());
}

void ColoringProgress::reward_fill(double fill_edge) const {
  const std::string record = best_progress_key(globals().cur_coloring);
  // Raised only, so erasing costs nothing: with 0.6 stored and the bar back at 0.4, 0.6 stays.
  if (!at_least(ud_get(game(), record, 0), cur_progress)) ud_set(game(), record, cur_progress);

  for (ColoringCoinGiver& marker : world().all<ColoringCoinGiver>()) {
    // With a bar from 100 to 300 that is half full, the edge is at 200 and a marker at 180 pays.
    // The call comes again in later frames, so give_coin() has to ignore repeats.
    if (at_most(marker.x, fill_edge)) marker.give_coin();
  }
  world().for_all<ColoringDoneBtn>(is_past_finish(cur_progress) ? &ColoringDoneBtn::show
                                                                : &ColoringDoneBtn::hide);
}

void ColoringCoinGiver::on_create() {
  DlgPic::on_create();
  set_sprite(loadSprite(game(), "paint/icon_coin.png", "paint_coin"));
  // The icon stands on its bottom middle, so the x that reward_fill() compares is the icon's
  // middle.
  sprite()->set_origin({sprite()->width() / 2, sprite()->height()});
}

void ColoringCoinGiver::give_coin() {
  if (std::exchange(gived, true)) return;
  get_coin_anim(game(), 1, {x, y - 10});

  const std::string& picture = globals().cur_coloring;
  const int paid = to_int(ud_add(game(), paid_coins_key(picture), 1));
  send_coloring_event(game(), "process_finish_" + std::to_string(paid), picture);
  // Equal and not at least, so that the event goes out for the coin that completes the count and
  // not for a later one.
  if (paid == coins_per_picture) {
    send_coloring_event(game(), "finish_picture", take_next_number(game(), "finished_pic_anal_rozukrash"));
  }
}

void ColoringCoinGiver::on_draw(Renderer& renderer) {
  self_draw(renderer);
  if (!gived) return;
  set_scale(look.scale.x - marker_shrink);
  if (at_most(look.scale.x, 0)) destroy();
}

}  // namespace moss
