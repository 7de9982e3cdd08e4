#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/gl_context.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/headless/recordings.hpp"
#include "platform/options.hpp"
#include "platform/platform.hpp"
#include "platform/stand_ins/ad_services.hpp"
#include "platform/stand_ins/store_stand_ins.hpp"
#include "platform/time/virtual_clock.hpp"

namespace moss {

struct HeadlessOptions {
  std::filesystem::path storage;
  std::filesystem::path data;
  std::optional<std::filesystem::path> project;
  Settings settings;

  Os os = Os::android;
  Size size = default_window_size;
  std::uint64_t seed = 1;
  DateTime date{2026, 6, 15, 12, 0, 0};
  std::string language = "en";
  bool offline = false;
  /// Really sends the requests, to the addresses in `settings`.
  bool real_web = false;
  /// Receives the package part after part, as the browser does: only the first is here, until the host's
  /// `package().part_arrived()` brings the next.
  bool package_in_parts = false;
};

/// Hosts the game with no display and no real time, and records what it tells the world. The same options and
/// input give the same run.
class HeadlessHost {
 public:
  explicit HeadlessHost(HeadlessOptions options);

  const Platform& platform() const { return platform_; }
  Platform& platform() { return platform_; }

  void resize(Size window);

  /// Whoever steps the game advances this too.
  VirtualClock& clock() { return clock_; }
  HeadlessDevice& device() { return device_; }
  Package& package() { return package_; }
  RecordingLog& debug_log() { return debug_log_; }
  RecordingLog& crash_log() { return crash_log_; }
  RecordingAnalytics& analytics() { return analytics_; }
  RecordingAppStore& app_store() { return app_store_; }

 private:
  std::unique_ptr<Web> make_web();

  HeadlessOptions options_;
  RecordingLog debug_log_;
  RecordingLog crash_log_;
  Package package_;
  Storage storage_;
  OffscreenContext context_;
  HeadlessDevice device_;
  Input input_;
  VirtualClock clock_;
  MessageQueue messages_;
  std::unique_ptr<Web> web_;
  AdServices ads_;
  RecordingAnalytics analytics_;
  RemoteConfigStandIn remote_config_;
  RecordingAppStore app_store_;
  AssetCopyStandIn asset_copy_;
  Platform platform_;
};

}  // namespace moss
