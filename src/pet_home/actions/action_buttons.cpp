/*
 * Places the reward button of a pet action and, for play, a second button that leads to the race
 * room.
 */
#include "pet_home/actions/action_buttons.hpp"

#include "core/rooms/room_change.hpp"
#include "services/ads/btn_show_reward.hpp"

namespace moss {
namespace {

constexpr double button_depth = -99;
constexpr Vec2 half_spacing{52, 0};

}  // namespace

void BtnGotorace::on_create() {
  set_round_face(sprite_asset(game(), "spr_play"));
}

void BtnGotorace::on_action() {
  fade_to_room(game(), rm_race);
}

void show_action_buttons(Game& game, const PetAction& action, Callback on_reward) {
  // With reward_pos at x 200, play puts the reward at 252 and the race button at 148; other
  // actions keep 200.
  const Vec2 at = action.is_play() ? action.reward_pos + half_spacing : action.reward_pos;
  auto& reward = instance_create<BtnShowReward>(game, at, button_depth);
  reward.on_reward = std::move(on_reward);
  if (action.is_play()) {
    // Links the race button to the reward button, the only type that remove_action_buttons
    // destroys directly.
    reward.neighbour = instance_create<BtnGotorace>(game, action.reward_pos - half_spacing, button_depth);
  }
}

void remove_action_buttons(Game& game) {
  game.world.destroy_all<BtnShowReward>();
}

}  // namespace moss
