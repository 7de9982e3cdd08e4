#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "platform/files/bounded_log.hpp"
#include "platform/network/curl_web.hpp"
#include "platform/options.hpp"
#include "platform/platform.hpp"
#include "platform/stand_ins/ad_services.hpp"
#include "platform/stand_ins/local_analytics.hpp"
#include "platform/stand_ins/store_stand_ins.hpp"
#include "platform/time/system_clock.hpp"
#include "platform/window/console_log.hpp"
#include "platform/window/window_device.hpp"

namespace moss {

/// Hosts the game for a player: in a window and in real time.
class WindowHost {
 public:
  /// Throws StartError when the game cannot run here.
  explicit WindowHost(const Options& options);

  Platform& platform() { return platform_; }

  /// Calls `step` 30 times a second and shows what it has drawn, until the game or the player quits. `step`
  /// gives the parts of the window that it has changed: a step that has changed none shows nothing.
  void run(const std::function<std::span<const PixelRect>()>& step);

 private:
  std::filesystem::path data_folder_;
  std::filesystem::path storage_folder_;
  Settings settings_;
  ConsoleLog debug_log_;
  ConsoleLog storage_log_{true};  ///< Not a file, since it tells of a disk that takes none.
  Package package_;
  Storage storage_;
  BoundedLog crash_log_;
  BoundedLog event_log_;
  Input input_;
  WindowDevice device_;
  SystemClock clock_;
  MessageQueue messages_;
  CurlWeb web_;
  AdServices ads_;
  LocalAnalytics analytics_;
  RemoteConfigStandIn remote_config_;
  AppStoreStandIn app_store_;
  AssetCopyStandIn asset_copy_;
  Platform platform_;
};

}  // namespace moss
