/*
 * Carries one rewarded video through two room changes. show_reward creates a persistent Reward,
 * which parks the current room and goes to rm_reward, where on_room_start starts the video behind
 * a WinEnd curtain. The SDK's replies or the desktop timer then lead to leave, and arrival in the
 * parked room ends the run in come_back, which raises the callback if the reward was earned.
 * Arrival in a third room ends it in abandon, without the callback.
 */
#include "services/ads/reward.hpp"

#include "core/analytics/send_event.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/rooms/room_change.hpp"
#include "services/ads/win_end.hpp"

namespace moss {

bool is_reward_ready(const Game& game) {
  return game.is_desktop() || game.platform.ads.is_rewarded_available();
}

void show_reward(Game& game, Callback on_reward) {
  World& world = game.world;
  if (!is_reward_ready(game)) return dlog(game, "no rewarded video available");
  if (world.exists<Reward>() || world.exists<WinEnd>() || world.is_changing_room()) return;
  world.create<Reward>({0, 0}, -100, std::move(on_reward));
}

void Reward::on_create() {
  persistent = true;
  pre_room = world().room();
  rm_pr = globals().room_pre;
  parked_view_ = view();
  // The room must be marked persistent before go_to, or it would not be kept for the return.
  world().set_room_persistent(true);

  const int timer_sec = game().is_desktop() ? 2 : 15;
  time_out_.set(seconds(timer_sec));
  surf = screen_to_sprite(game());
  world().go_to(rm_reward);
  set_sprite(loadSprite(game(), "background/main_menu_1.png", "spr_reward_bg"));
  // No freeing room change follows a run, so the large backdrop must go with the run itself.
  game().sprites.forget(sprite());
  move_to(world().camera().centre());
}

void Reward::on_room_start() {
  if (world().room() == rm_reward) {
    start_video();
  } else if (world().room() == pre_room) {
    come_back();
  } else {
    abandon();
  }
}

void Reward::start_video() {
  const double in_this_run = ud_add(game(), "reward_cnt_session", 1);
  ud_add(game(), "reward_cnt_all", 1);
  send_event(game(), "other", get_vers_anl_str(game()) + "ads", ud_get(game(), "run", 0), in_this_run);
  send_topic_event(game(), "ads", "start");
  // The flag can be set after creation, since WinEnd::on_create does not read it.
  instance_create<WinEnd>(game(), world().room_size() / 2.0).reward = true;
}

void Reward::reward_get() {
  dlog(game(), "reward get complate");
  reward_complete = true;
  if (world().room() == rm_reward) {
    // The timer's no_inet dialog may be open when a late reward comes. Its on_close is emptied
    // first, so that closing it here sets nothing else going.
    for (Dlg& dialog : world().all<Dlg>()) {
      dialog.name.clear();
      dialog.on_close = {};
      dialog.request_close();
    }
  }
  leave();
}

void Reward::leave() {
  dlog(game(), "reward exit");
  world().for_all<WinEnd>(&WinEnd::uncover);
  if (world().room() == pre_room) return;
  send_topic_event(game(), "ads", "finish");
  alpha_surf = 1;
  world().go_to(pre_room);
}

void Reward::come_back() {
  globals().room_pre = rm_pr;
  game().view = parked_view_;
  world().set_room_persistent(false);
  world().for_all<WinEnd>(&WinEnd::uncover);
  // The callback waits until room_pre, the view and the room's persistence are restored, so that
  // it acts in the room as it was.
  if (reward_complete) on_reward_();
  destroy();
}

/// Another room change has won over the run's, so nobody will return to the parked room.
void Reward::abandon() {
  world().drop_parked_room(pre_room);
  world().for_all<WinEnd>(&WinEnd::uncover);
  destroy();
}

void Reward::time_out() {
  // On a device the timer's end brings no reward, only a dialog. On the desktop it earns one,
  // unless Shift is held.
  if (!game().is_desktop() || game().is_developer_key_held(Key::shift)) {
    ins_dlg(game(), "no_inet");
    return;
  }
  reward_complete = true;
  dlog(game(), "reward auto close");
  leave();
}

void Reward::on_draw(Renderer& renderer) {
  if (world().room() == rm_reward) draw_backdrop(renderer);
}

void Reward::on_draw_end(Renderer& renderer) {
  if (world().room() != rm_reward) draw_backdrop(renderer);
}

void Reward::draw_backdrop(Renderer& renderer) {
  self_draw(renderer);
  if (game().is_desktop()) draw_developer_hint(renderer);
  renderer.draw_stretched(surf, world().camera(), colors::white, alpha_surf);
  // About ten draws take the old screen from opaque to gone, and then the picture is released.
  alpha_surf -= 0.1;
  if (at_most(alpha_surf, 0)) surf.reset();
}

void Reward::draw_developer_hint(Renderer& renderer) const {
  const std::string_view hint =
      game().is_developer_key_held(Key::shift) ? "REWARD CANCEL" : "HOLD SHIFT TO CANCEL REWARD";
  const TextLook small{.size = 14, .anchor = {0.5, 0.5}};
  const Rect text = Rect::around(position(), renderer.measure_text(hint, small.size));
  renderer.fill_rect(text.grown(10), colors::black, 0.7);
  renderer.draw_text(hint, position(), small);
}

}  // namespace moss
