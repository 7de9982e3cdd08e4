/*
 * Takes the program from the logo to its first room through a chain of events and alarms. The
 * services need both the end of the logo and the packaged files, and whichever comes last creates
 * them. They set an alarm that creates the ad controller, which in turn sets the alarm that leaves
 * the room. A desktop skips the waits and does it all on creation.
 */
#include "app/start.hpp"

#include "app/shader_warm_up.hpp"
#include "core/analytics/send_event.hpp"
#include "core/data/tuning.hpp"
#include "core/rooms/room_change.hpp"
#include "core/sound/sound.hpp"
#include "core/startup.hpp"
#include "core/touch/mt_pool.hpp"
#include "services/ads/ad_overlay.hpp"
#include "services/ads/banner.hpp"
#include "services/ads/mediation.hpp"
#include "services/analytics/analytics_controller.hpp"
#include "services/app/app_services.hpp"
#include "shell/gates/age_input_controller.hpp"

namespace moss {
namespace {

constexpr std::string_view snd_start_logo = "sound/snd_start_logo.ogg";
constexpr std::string_view first_start_marker = "first_start.txt";
constexpr int short_wait = 10;
constexpr int long_wait = seconds(3);

}  // namespace

void Start::on_create() {
  const Platform& platform = game().platform;
  platform.analytics.start();
  // Android has to copy its files first, so there this stays false until the `assets_copy` message
  // arrives.
  assets_init = platform.os != Os::android;
  if (!assets_init) platform.asset_copy.start();

  instance_create<AgeInputController>(game(), {0, 0});
  startupset(game());
  set_sprite(sprite_asset(game(), "spr_start_logo"));

  if (game().is_desktop()) {
    create_services();
    create_ad_controller();
    // create_services has just set this alarm. Left running, it could create the ad controller a
    // second time.
    create_ad_controller_.cancel();
    leave_.set(1);
  } else {
    snd(game(), snd_start_logo);
  }
  send_topic_event(game(), "session_start", "logo_started");
}

void Start::on_animation_end() {
  puppet.hold_last_frame();
  logo_ended_ = true;
  // If the files are not there yet, on_message creates the services later.
  if (assets_init) create_services();
}

void Start::on_message(const Message& message) {
  if (!message.is_from("assets_copy")) return;
  assets_init = true;
  Storage& storage = game().platform.storage;
  if (!storage.exists(first_start_marker)) {
    // Must be set before create_services below, which picks its wait by it.
    start_optimize = true;
    storage.write(first_start_marker, "kek");
  }
  if (logo_ended_) create_services();
}

void Start::create_services() {
  // The end of the logo, the message and the desktop path can each lead here, but only the first
  // call goes on.
  if (std::exchange(has_services_, true)) return;
  instance_create<AppServices>(game(), {0, 0});
  instance_create<AnalyticsController>(game(), {0, 0});
  if (AdDisplay* ads = game().platform.ad_display) world().create<AdOverlay>({0, 0}, default_depth, *ads);
  instance_create<MtPool>(game(), {0, 0});
  instance_create<Sv>(game(), {0, 0});
  create_ad_controller_.set(start_optimize ? long_wait : short_wait);
  send_topic_event(game(), "session_start", "logo_finished");
}

void Start::create_ad_controller() {
  // on_draw cuts this wait to 1 once the remote configuration is there. It does so only while more
  // than 2 remain, or each frame would set the alarm anew and it might never run out.
  leave_.set(start_optimize && !globals().remote_init ? long_wait : short_wait);
  instance_create<Mediation>(game(), {1, 1});
  instance_create<PsevdoBanner>(game(), {0, 0});
}

void Start::on_draw(Renderer& renderer) {
  // The logo stands still by now, so a long frame goes unseen.
  if (logo_ended_) warm_up_shaders(renderer, warm_up_turn_++);
  // Clearing comes after the warm-up, so that white covers its swatches, and before the logo.
  renderer.clear(colors::white);
  self_draw(renderer);
  // The last wait is for the remote configuration.
  if (globals().remote_init && logo_ended_ && leave_.remaining() > 2) leave_.set(1);
}

void Start::leave() {
  if (!enter_requested_age_gate(game())) enter_game(game());
}

}  // namespace moss
