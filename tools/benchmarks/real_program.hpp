#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/vec2.hpp"

namespace moss {

/// A program started through the shell, which is ended with its object.
class Started {
 public:
  /// `command` is run by `exec` in a shell that first prints its process number.
  explicit Started(const std::string& command);
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  ~Started();

  int process() const { return process_; }
  /// What it printed; empty once it has ended.
  std::string next_line();

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> output_;
  int process_;
};

/// The shipped program as a player runs it: in a 1280 x 720 window that fills an X server of its own, on the
/// packaged files, a storage of its own and software OpenGL, with the web out of reach. Driven by the mouse.
class RealProgram {
 public:
  static constexpr Size window{1280, 720};

  /// On a first start, or where a grown-up has passed the age gate, the pet has hatched and the lessons are
  /// done.
  enum class Save { none, hatched };

  explicit RealProgram(Save save);

  /// Waits until the game has reported an event with this text in it; throws after a minute.
  void wait_for_event(std::string_view text) const;
  /// Whether it reports such an event within so many seconds.
  bool reports(std::string_view text, double seconds) const;
  /// In window pixels. Each waits a little for the game to answer.
  void click(Vec2 at) const;
  /// Slowly, and holds still before it lets go, so that nothing coasts on.
  void drag(Vec2 from, Vec2 to) const;
  static void wait(double seconds);

  /// Shares of one core in so many seconds: user and system time over the time on the wall.
  struct Shares {
    double whole = 0;     ///< Of all the program's threads.
    double renderer = 0;  ///< Of the software renderer's own threads, which a phone's graphics chip spares.
    double main = 0;      ///< Of the main thread, which steps, draws and hands the drawing to the driver.
    /// The part of `main` spent inside the graphics libraries: the software renderer's work that it does on
    /// the caller's thread, and the kernel's on its behalf.
    double main_in_renderer = 0;
    int samples = 0;  ///< Of the main thread, from which that part is told.
    int threads = 0;  ///< The program's threads at the end.
    int renderer_threads = 0;
    double game() const { return whole - renderer - main_in_renderer; }
  };
  /// Samples the main thread meanwhile with `perf`, which must be allowed to see the kernel.
  Shares cpu_share(double seconds) const;

 private:
  void run_xdotool(const std::string& actions) const;

  std::filesystem::path folder_;
  Started display_;
  std::string display_name_;
  std::unique_ptr<Started> program_;
};

}  // namespace moss
