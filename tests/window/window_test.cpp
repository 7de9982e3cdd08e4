/*
 * Drives the game through a real window, and checks how the program fails at start. The first test
 * sends a click and a key through an X server and follows them to an instance. The others start
 * the program with bad flags, once as a separate process read through a pipe and once by calling
 * `run_program` here, and expect one sentence and a failing exit code. In both, a `Storage` held
 * open on "busy" plays the copy that is already running.
 */
#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/make_game.hpp"
#include "app/program.hpp"
#include "core/touch/mt_obj.hpp"
#include "core/touch/mt_pool.hpp"
#include "platform/files/paths.hpp"
#include "platform/headless/recordings.hpp"
#include "platform/window/window_host.hpp"
#include "support/temp_folder.hpp"
#include "window/virtual_display.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the place of the press for the check after the run, and quits on the back key, which is
// what ends `host.run`.
struct Target final : MtObj {
  void on_press() override { pressed_at = touch_point(game()); }
  void on_back_key() override { game().platform.device.quit(); }

  std::optional<Vec2> pressed_at;
};

TEST(Window, ARealClickAndARealKeyReachAnInstance) {
  // Comes before the host, as it sets the DISPLAY on which the window opens.
  const VirtualDisplay display;
  const TempFolder storage;
  WindowHost host({.size = {1024, 576}, .storage = storage.path()});
  const auto game = make_game(host.platform(), Audio::Output::silent);
  game->start(rm_free_res);
  instance_create<MtPool>(*game, {0, 0});
  Target& target = instance_create<Target>(*game, {256, 128});
  target.mask = Rect::around({0, 0}, {20, 20});
  target.track_back_key = true;

  // The shell runs beside the loop below. It clicks at the target's own position and presses
  // Escape 0.2 seconds later.
  Command player("xdotool mousemove 256 128 click 1 sleep 0.2 key Escape");
  host.run([&] {
    game->step();
    // Without this limit a lost key would keep the loop going for good.
    if (game->step_count() > seconds(30)) throw std::runtime_error("The back key never came.");
    return game->screen.new_picture();
  });

  ASSERT_TRUE(target.pressed_at);
  EXPECT_LT(point_distance(*target.pressed_at, target.position()), 1);
}

TEST(Program, AFaultAtStartIsOneSentenceAndAFailure) {
  const TempFolder folder;
  RecordingLog log;
  const Storage first_copy(folder / "busy", log);
  const std::string program = packaged_data_directory().replace_filename("pocketmoss");

  const std::pair<std::string, std::string> faults[] = {
      {"--size huge", "The size must be"},
      {"--settings lost.json", "lost.json cannot be read"},
      {"--storage busy", "already running"},
      {"--storage free", "no display"},
  };
  for (const auto& [flags, complaint] : faults) {
    // The `cd` is what "busy" and "lost.json" are relative to. `env -i` takes DISPLAY away, which
    // brings out the last fault, and `2>&1` puts the complaint into the pipe.
    Command run(fmt::format("cd '{}' && env -i HOME=/nowhere SDL_VIDEODRIVER=x11 '{}' {} 2>&1",
                            folder.path().string(), program, flags));
    EXPECT_THAT(run.next_line(), HasSubstr(complaint));
    EXPECT_EQ(run.next_line(), "");
    EXPECT_EQ(run.exit_code(), EXIT_FAILURE);
  }
}

// Whoever clicked the game's icon has no terminal to read.
TEST(Program, AFaultAtStartIsShownInAMessageBoxToo) {
  const TempFolder folder;
  RecordingLog log;
  const Storage first_copy(folder / "busy", log);
  const std::string garbage = folder.write("garbage.json", "\x01{[ not settings").string();
  // A plain file stands where the parent folder should be, so "saves" cannot be made.
  const std::string no_folder = (folder.write("a_file", "") / "saves").string();

  const std::pair<std::vector<std::string>, std::string> faults[] = {
      {{"--storage", no_folder}, "cannot be used to save the game"},
      {{"--settings", garbage, "--storage", (folder / "free").string()}, "garbage.json"},
      {{"--storage", (folder / "busy").string()}, "already running"},
  };
  for (const auto& [flags, complaint] : faults) {
    std::vector<const char*> arguments{"pocketmoss"};
    for (const std::string& flag : flags) arguments.push_back(flag.c_str());
    std::vector<std::string> shown;
    testing::internal::CaptureStderr();
    const int exit_code = run_program(static_cast<int>(arguments.size()), arguments.data(),
                                      [&](const std::string& sentence) { shown.push_back(sentence); });
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, EXIT_FAILURE);
    EXPECT_THAT(shown, ElementsAre(HasSubstr(complaint)));
    // EXPECT_THAT lets the test go on after a mismatch, so `shown` may be empty here.
    EXPECT_EQ(written, shown.empty() ? "" : shown[0] + "\n");
  }
}

}  // namespace
}  // namespace moss
