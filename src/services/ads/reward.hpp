#pragma once

#include "core/game_object.hpp"

namespace moss {

/// One rewarded video. It parks the room, has the video shown in rm_reward, returns to the room as it was and
/// only then, if the reward was earned, calls back.
class Reward final : public GameObject {
 public:
  explicit Reward(Callback on_reward) : on_reward_(std::move(on_reward)) {}

  /// The reward is earned.
  void reward_get();
  void leave();

 private:
  void on_create() override;
  void on_room_start() override;
  void on_step() override { move_to(world().camera().centre()); }
  void on_draw(Renderer& renderer) override;
  void on_draw_end(Renderer& renderer) override;

  void start_video();
  void come_back();
  void abandon();
  void time_out();
  void draw_backdrop(Renderer& renderer);
  void draw_developer_hint(Renderer& renderer) const;

  Callback on_reward_;
  bool reward_complete = false;
  RoomId pre_room;  ///< The parked room.
  RoomId rm_pr;     ///< The `room_pre` of the parked room.
  ViewFields parked_view_;
  SpritePtr surf;  ///< The screen as it was, which fades into the backdrop.
  double alpha_surf = 1;

  Alarm time_out_{*this, [this] { time_out(); }};
};

/// Always on the developers' build, where a timer plays the video's part.
bool is_reward_ready(const Game& game);
/// Steps after which a button asks is_reward_ready again.
inline constexpr int reward_poll_steps = seconds(3);

/// Starts a run, unless no video is ready, an ad break is under way or the room is being left.
void show_reward(Game& game, Callback on_reward = {});

}  // namespace moss
