#include "platform/browser/browser_host.hpp"

#include <chrono>
#include <cmath>
#include <exception>
#include <iostream>
#include <utility>

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include "platform/browser/page.hpp"

namespace moss {
namespace {

/// Where the page has put the packaged files and mounted the browser's storage.
constexpr std::string_view data_folder = "/data";
constexpr std::string_view storage_folder = "/storage";

/// A step this close to due runs in this frame rather than the next, so that the frames of a 60 Hz screen
/// take turns evenly.
constexpr auto early_step = step_length / 4;
/// What may go to spare work from the start of a frame; the rest is the browser's, to show it.
constexpr auto spare_time = std::chrono::milliseconds(8);

std::uint64_t seed_from_clock() {
  return std::chrono::system_clock::now().time_since_epoch().count();
}

Os system_of_page() {
  return page::is_apple_mobile() ? Os::ios : Os::android;
}

/// A browser hides the "Date" header of any other address, so the page asks its own.
Settings settings_of_page(const std::filesystem::path& file) {
  Settings settings = load_settings(file);
  settings.web_date = page::address();
  return settings;
}

}  // namespace

BrowserHost::BrowserHost()
    : playtest_(page::is_playtest()),
      data_folder_(data_folder),
      storage_folder_(storage_folder),
      settings_(settings_of_page(data_folder_ / packaged_settings)),
      console_log_(false),
      package_(data_folder_),
      storage_(storage_folder_, storage_log_),
      crash_log_(storage_folder_ / "logs/crash.log"),
      event_log_(storage_folder_ / "logs/analytics.jsonl"),
      device_(input_),
      web_(messages_),
      ads_(system_of_page(), settings_.stand_ins.ads, device_, storage_, messages_),
      analytics_(event_log_, clock_),
      remote_config_(settings_.stand_ins, messages_),
      app_store_(settings_.stand_ins.update, messages_),
      asset_copy_(messages_),
      platform_{system_of_page(),
                settings_,
                seed_from_clock(),
                std::nullopt,
                device_,
                input_,
                clock_,
                package_,
                storage_,
                messages_,
                playtest_ ? static_cast<Log&>(recorded_lines_) : console_log_,
                crash_log_,
                web_,
                ads_.sdk(),
                playtest_ ? static_cast<Analytics&>(recorded_events_) : analytics_,
                remote_config_,
                app_store_,
                asset_copy_,
                ads_.display()} {
  EmscriptenVisibilityChangeEvent visibility{};
  emscripten_get_visibility_status(&visibility);
  away_ = visibility.hidden != 0;  // A page opened behind another tab.
  emscripten_set_visibilitychange_callback(this, false, &BrowserHost::on_visibility_change);
  if (page::loads_in_parts()) {
    package_.expect_parts(PackageParts::parse(package_.read(package_parts_file).value_or("")));
  }
}

void BrowserHost::run(std::function<void()> step, std::function<bool()> spare) {
  step_ = std::move(step);
  spare_ = std::move(spare);
  due_ = StepTime::clock::now();
  emscripten_request_animation_frame(&BrowserHost::on_frame, this);
}

EM_BOOL BrowserHost::on_frame(double, void* host) {
  auto& self = *static_cast<BrowserHost*>(host);
  self.frame();
  self.ask_for_next_frame();
  return EM_FALSE;
}

void BrowserHost::on_timer(void* host) {
  static_cast<BrowserHost*>(host)->timer_ = 0;
  emscripten_request_animation_frame(&BrowserHost::on_frame, host);
}

void BrowserHost::ask_for_next_frame() {
  if (ended_ || stopped_) return;
  // Between steps the page sleeps until the first frame in which the next may run, rather than being woken
  // for every frame that the browser shows. A hidden page is given no frames until it shows again, and spare
  // work that is left goes on in the next frame.
  const auto wait = std::chrono::duration<double, std::milli>(due_ - early_step - StepTime::clock::now());
  if (away_ || has_spare_work_ || wait.count() <= 0) {
    emscripten_request_animation_frame(&BrowserHost::on_frame, this);
    return;
  }
  // Whole milliseconds, since a browser cuts off the rest and would wake the page before its frame.
  timer_ = emscripten_set_timeout(&BrowserHost::on_timer, std::ceil(wait.count()), this);
}

void BrowserHost::frame() {
  if (away_ || stopped_) return;
  try {
    play_frame();
  } catch (const std::exception& fault) {
    stop(fault.what());
  }
}

void BrowserHost::play_frame() {
  const StepTime start = StepTime::clock::now();
  if (start + early_step >= due_) {
    for (int parts = page::take_arrived_parts(); parts > 0; --parts) package_.part_arrived();
    device_.poll();
    step_();
    device_.end_step();
    if (std::exchange(waiting_, package_.is_awaited()) != waiting_) page::show_waiting(waiting_);
    due_ = next_step_due(due_, StepTime::clock::now());
    if (!std::exchange(shown_, true)) page::show_game();
  }
  // One piece of spare work in every frame, even one whose step took all of it: on a slow device the loading
  // and the answers to the playtest's questions go on, if slowly, rather than wait for a frame with time to
  // spare.
  const bool worked = spare_();
  while (worked && StepTime::clock::now() - start < spare_time && spare_()) {
  }
  has_spare_work_ = worked && StepTime::clock::now() - start >= spare_time;
  device_.finish_frame();
  // Spare work writes paintings, which are counted only once the game settles them.
  save_if_written(worked);
  if (device_.has_quit()) end();
}

EM_BOOL BrowserHost::on_visibility_change(int, const EmscriptenVisibilityChangeEvent* event, void* host) {
  static_cast<BrowserHost*>(host)->set_away(event->hidden != 0);
  return EM_FALSE;
}

void BrowserHost::set_away(bool away) {
  if (stopped_ || std::exchange(away_, away) == away) return;
  device_.set_away(away);
  if (away) {
    while (spare_ && spare_()) {
    }
    page::save_storage();
  } else {
    due_ = StepTime::clock::now();  // The time away is not made up for.
    // A hidden page's timers are held back, by up to a minute: the steps go on from the next frame.
    if (timer_ != 0) {
      emscripten_clear_timeout(std::exchange(timer_, 0));
      emscripten_request_animation_frame(&BrowserHost::on_frame, this);
    }
  }
}

void BrowserHost::save_if_written(bool may_have_written) {
  if (storage_.disk_writes() == saved_writes_ && !may_have_written) return;
  saved_writes_ = storage_.disk_writes();
  page::save_storage();
}

void BrowserHost::stop(std::string_view fault) {
  stopped_ = true;
  if (timer_ != 0) emscripten_clear_timeout(std::exchange(timer_, 0));
  std::cerr << fault << '\n';
  crash_log_.write(fault);
  page::save_storage();
  page::show_notice("Pocketmoss has stopped. Reload the page to play again.");
}

void BrowserHost::end() {
  ended_ = true;
  page::save_storage();
  page::show_notice("Pocketmoss has closed. Reload the page to play again.");
}

}  // namespace moss
