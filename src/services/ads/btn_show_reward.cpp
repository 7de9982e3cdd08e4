/*
 * Polls for a rewarded video while hidden and stops once one is ready, so the button then stays
 * shown. A press hands on_reward to show_reward, which checks readiness again.
 */
#include "services/ads/btn_show_reward.hpp"

#include "services/ads/reward.hpp"

namespace moss {

void BtnShowReward::on_create() {
  set_sprite(sprite_asset(game(), "btn_001"));
  sprite_icon = sprite_asset(game(), "spr_ad_arrows59");
  visible = false;
  check_video_.set(1);
}

void BtnShowReward::check_video() {
  visible = is_reward_ready(game());
  // Counted from xstart, so repeated checks do not add up: a sprite 200 wide shifts by 100.
  if (neighbour) neighbour->x = neighbour->xstart + (visible ? 0 : neighbour->sprite()->width() / 2);
  if (!visible) check_video_.set(reward_poll_steps);
}

void BtnShowReward::on_action() {
  show_reward(game(), on_reward);
}

void BtnShowReward::on_destroy() {
  Btn::on_destroy();
  neighbour.destroy();
}

void BtnShowReward::on_draw(Renderer& renderer) {
  Btn::on_draw(renderer);
  draw_over(renderer, sprite_icon);
  if (game().is_developer_key_held(Key::shift))
    renderer.draw_text(to_text(x) + ", " + to_text(y), position());
}

}  // namespace moss
