#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <emscripten/html5.h>

#include "platform/browser/browser_device.hpp"
#include "platform/browser/browser_web.hpp"
#include "platform/files/bounded_log.hpp"
#include "platform/headless/recordings.hpp"
#include "platform/platform.hpp"
#include "platform/stand_ins/ad_services.hpp"
#include "platform/stand_ins/local_analytics.hpp"
#include "platform/stand_ins/store_stand_ins.hpp"
#include "platform/time/step_pace.hpp"
#include "platform/time/system_clock.hpp"
#include "platform/window/console_log.hpp"

namespace moss {

/// Hosts the game for a player in a browser, on the page's canvas and in the browser's frames. The page has
/// loaded the packaged files and the saved game before the host is made.
class BrowserHost {
 public:
  /// Throws StartError when the game cannot run here.
  BrowserHost();

  Platform& platform() { return platform_; }

  /// Opened as index.html?playtest: the analytics and the debug lines are recorded for the asking.
  bool is_playtest() const { return playtest_; }
  RecordingAnalytics& recorded_events() { return recorded_events_; }
  RecordingLog& recorded_lines() { return recorded_lines_; }

  /// Calls `step` 30 times a second from the browser's frames, and `spare`, which says whether it found
  /// anything to do, for as long as a frame leaves time. The page is woken only for the frames that step or
  /// have spare work. Returns at once; the frames go on until the game quits.
  void run(std::function<void()> step, std::function<bool()> spare);

 private:
  static EM_BOOL on_frame(double, void* host);
  static void on_timer(void* host);
  /// A fault that escapes a frame stops the game where it stands, as it stops the desktop's.
  void frame();
  void play_frame();
  /// From the browser's next frame when the game has something to do there, else from the frame in which
  /// the next step is due.
  void ask_for_next_frame();
  static EM_BOOL on_visibility_change(int, const EmscriptenVisibilityChangeEvent* event, void* host);
  /// A hidden page is a game in the background: it steps no more, and what it has written goes to the
  /// browser's storage at once, since the browser may end the page without a word.
  void set_away(bool away);
  /// Has whatever has reached the in-memory disk copied to the browser's storage.
  void save_if_written(bool may_have_written);
  void end();
  /// Keeps what the game has written, and tells the player that it has stopped.
  void stop(std::string_view fault);

  bool playtest_;
  std::filesystem::path data_folder_;
  std::filesystem::path storage_folder_;
  Settings settings_;
  ConsoleLog console_log_;
  ConsoleLog storage_log_{true};
  RecordingLog recorded_lines_;
  Package package_;
  Storage storage_;
  BoundedLog crash_log_;
  BoundedLog event_log_;
  Input input_;
  BrowserDevice device_;
  SystemClock clock_;
  MessageQueue messages_;
  BrowserWeb web_;
  AdServices ads_;
  LocalAnalytics analytics_;
  RecordingAnalytics recorded_events_;
  RemoteConfigStandIn remote_config_;
  AppStoreStandIn app_store_;
  AssetCopyStandIn asset_copy_;
  Platform platform_;

  std::function<void()> step_;
  std::function<bool()> spare_;
  StepTime due_;
  int saved_writes_ = 0;
  bool shown_ = false;
  /// A room waits for a part of the package, and the page shows the loading bar.
  bool waiting_ = false;
  bool away_ = false;
  bool stopped_ = false;
  bool has_spare_work_ = false;  ///< The last frame's time for spare work ran out.
  long timer_ = 0;               ///< The timer that will ask for the next frame, while there is one.
  bool ended_ = false;
};

}  // namespace moss
