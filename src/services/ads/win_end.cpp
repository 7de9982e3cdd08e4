/*
 * Runs an ad break in three phases: covering, covered and uncovering. Once the screen is covered,
 * show_ad starts either a rewarded video, whose Reward later calls uncover, or an interstitial,
 * after which go_on opens the curtain and fades to the menu. Sound is paused from the curtain's
 * creation until it has opened.
 */
#include "services/ads/win_end.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/rooms/room_change.hpp"
#include "services/ads/mediation.hpp"
#include "services/analytics/analytics_controller.hpp"

namespace moss {
namespace {

constexpr int longest_interstitial_wait = seconds(5);
constexpr int steps_without_animation = 15;

}  // namespace

void WinEnd::on_create() {
  persistent = true;
  world().for_all<Mediation>(&Mediation::hide_banner);
  depth = curtain_depth;
  move_to(world().room_size() / 2.0);
  set_sprite(game().sprites.load_skeleton("colors_animation/colors_animation.json"));
  game().audio.pause_all();
  enter(Phase::covering, "action_0");
  set_touch(false);
}

void WinEnd::on_destroy() {
  // show_banner puts the banner off while a curtain exists, so the placing is left to the next
  // step.
  for (Mediation& mediation : world().all<Mediation>()) mediation.place_banner_in(1);
}

void WinEnd::enter(Phase phase, std::string_view animation) {
  phase_ = phase;
  puppet.play(animation);
  if (!puppet) end_phase_.set(steps_without_animation);
}

void WinEnd::on_post_draw(Renderer& /*renderer*/) {
  // Last in the step, since buttons and the pet switch touch back on, some of them while they draw.
  if (!reward && phase_ != Phase::uncovering) set_touch(false);
}

void WinEnd::on_animation_end() {
  if (phase_ == Phase::covering) {
    // The phase must change before show_ad, which may call go_on at once and start uncovering. In
    // the other order, covered would overwrite that.
    enter(Phase::covered, "idle");
    show_ad();
  } else if (phase_ == Phase::uncovering) {
    game().audio.resume_all();
    destroy();
  }
}

void WinEnd::show_ad() {
  if (reward) {
    world().for_all<AnalyticsController>(&AnalyticsController::before_reward);
    return game().platform.ads.show_rewarded();
  }
  auto* mediation = world().first<Mediation>();
  if (mediation && mediation->show_interstitial({*this, &WinEnd::go_on})) {
    // If the end of the interstitial is not reported in time, this alarm calls go_on instead.
    give_up_waiting_.set(longest_interstitial_wait);
  } else {
    go_on();
  }
}

void WinEnd::go_on() {
  // The callback and the alarm both lead here, so whichever comes first shuts off the other.
  give_up_waiting_.cancel();
  world().for_all<Mediation>(&Mediation::forget_asker);
  uncover();
  fade_to_room(game(), rm_menu);
  set_touch(true);
}

void WinEnd::uncover() {
  // Reward calls this on leaving and again on coming back, and the second call must not restart
  // the opening animation.
  if (phase_ != Phase::uncovering) enter(Phase::uncovering, "action_1");
}

void WinEnd::set_touch(bool enabled) {
  for (MtObj& object : world().all<MtObj>()) object.mt_enable = enabled;
}

void WinEnd::on_draw_gui(Renderer& renderer) {
  // A video that never comes ends in a dialog, which the child must see to close it.
  if (world().room() == rm_reward && world().exists<Dlg>()) return;
  const auto whole_screen = renderer.use_view(Rect::around({0, 0}, view().size()));
  self_draw(renderer, {0, 0}, look);
}

void go_home_through_ad_break(Game& game) {
  if (!game.world.exists<WinEnd>() && !game.world.is_changing_room()) instance_create<WinEnd>(game, {0, 0});
}

}  // namespace moss
