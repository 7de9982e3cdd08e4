/*
 * Builds the services that the game runs on and drives it in real time. The constructor wires the
 * members to one another and gathers them in the Platform, and run() then repeats sleep, poll,
 * step and present until the device has quit.
 */
#include "platform/window/window_host.hpp"

#include <chrono>
#include <thread>

#include "platform/files/paths.hpp"
#include "platform/time/step_pace.hpp"

namespace moss {
namespace {

std::uint64_t seed_from_clock() {
  return std::chrono::system_clock::now().time_since_epoch().count();
}

}  // namespace

// Members are built in the order of the header's declarations, whatever this list says. Whatever
// reads another member here must be declared after it, as storage_ is after storage_folder_ and
// platform_ after ads_.
WindowHost::WindowHost(const Options& options)
    : data_folder_(packaged_data_directory()),
      storage_folder_(options.storage ? *options.storage : user_data_directory()),
      settings_(load_settings(options.settings.value_or(data_folder_ / packaged_settings))),
      debug_log_(options.os == Os::desktop),
      package_(data_folder_),
      storage_(storage_folder_, storage_log_),
      crash_log_(storage_folder_ / "logs/crash.log"),
      event_log_(storage_folder_ / "logs/analytics.jsonl"),
      device_(options.size, options.fullscreen, input_),
      web_(messages_, storage_),
      ads_(options.os, settings_.stand_ins.ads, device_, storage_, messages_),
      analytics_(event_log_, clock_),
      remote_config_(settings_.stand_ins, messages_),
      app_store_(settings_.stand_ins.update, messages_),
      asset_copy_(messages_),
      platform_{options.os,    settings_,  seed_from_clock(), options.project, device_,    input_,
                clock_,        package_,   storage_,          messages_,       debug_log_, crash_log_,
                web_,          ads_.sdk(), analytics_,        remote_config_,  app_store_, asset_copy_,
                ads_.display()} {}

void WindowHost::run(const std::function<std::span<const PixelRect>()>& step) {
  StepTime due = StepTime::clock::now();
  // The flag is read only here, so a quit noticed by poll() still lets that round's step run.
  while (!device_.has_quit()) {
    std::this_thread::sleep_until(due);
    device_.poll();
    const std::span<const PixelRect> changed = step();
    if (!changed.empty()) device_.present(changed);
    due = next_step_due(due, StepTime::clock::now());
  }
}

}  // namespace moss
