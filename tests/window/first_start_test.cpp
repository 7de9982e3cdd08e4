#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/files/paths.hpp"
#include "support/temp_folder.hpp"
#include "window/virtual_display.hpp"

namespace moss {
namespace {

using namespace std::chrono_literals;

std::string text_of(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

/// The shipped program in a window that shows one room unit in each pixel. All that is known of it from
/// outside is what it writes to its analytics log.
class RealGame : public testing::Test {
 protected:
  ~RealGame() override {
    if (game_) ::kill(process_, SIGKILL);
  }

  void start(const std::filesystem::path& program) {
    // The web date's request stays on this machine.
    folder.write("platform.json", std::regex_replace(text_of(packaged_data_directory() / "platform.json"),
                                                     std::regex("https://"), "https://127.0.0.1:9/"));
    game_.emplace(fmt::format("echo $$; cd / && exec '{}' --size 1024x576 --storage '{}' --settings '{}'",
                              program.string(), (folder / "saves").string(),
                              (folder / "platform.json").string()));
    process_ = std::stoi(game_->next_line());
  }

  static void click(int x, int y) {
    Command(fmt::format("xdotool mousemove {} {} click 1 sleep 0.6", x, y)).exit_code();
  }

  /// Plays on, over and over, until the game has reported an event with this text in it.
  bool reports(
      std::string_view text, const std::function<void()>& play = [] {}) {
    const auto patience = std::chrono::steady_clock::now() + 120s;
    while (text_of(folder / "saves/logs/analytics.jsonl").find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > patience) return false;
      play();
      std::this_thread::sleep_for(100ms);
    }
    return true;
  }

  int close() {
    ::kill(process_, SIGTERM);
    return std::exchange(game_, std::nullopt)->exit_code();
  }

  const std::filesystem::path build_folder = packaged_data_directory().parent_path();
  const TempFolder folder;

 private:
  const VirtualDisplay display_;
  std::optional<Command> game_;
  pid_t process_ = 0;
};

TEST_F(RealGame, AMousePlaysFromTheFirstStartIntoTheHouse) {
  start(build_folder / "pocketmoss");
  ASSERT_TRUE(reports("age_request"));
  ASSERT_TRUE(reports("adult", [] {
    click(512, 287);  // The field opens the list,
    click(512, 367);  // where an earlier year is chosen
    click(597, 442);  // and accepted;
    click(512, 427);  // then Confirm.
  }));
  ASSERT_TRUE(reports("strike_egg_4", [] { click(512, 300); }));
  ASSERT_TRUE(reports("rm_house"));
  ASSERT_TRUE(reports("take_woolin", [] {
    for (int x = 300; x <= 750; x += 150) click(x, 460);
  }));
  EXPECT_EQ(close(), EXIT_SUCCESS);
}

TEST_F(RealGame, RunsFromWhereItIsInstalled) {
  const std::filesystem::path prefix = folder / "prefix";
  ASSERT_EQ(Command(fmt::format("'{}' --install '{}' --prefix '{}' >/dev/null", CMAKE_COMMAND,
                                build_folder.string(), prefix.string()))
                .exit_code(),
            EXIT_SUCCESS);
  EXPECT_TRUE(exists(prefix / "share/applications/pocketmoss.desktop"));
  EXPECT_TRUE(exists(prefix / "share/icons/hicolor/256x256/apps/pocketmoss.png"));

  start(prefix / "bin/pocketmoss");
  EXPECT_TRUE(reports("age_request"));
}

}  // namespace
}  // namespace moss
