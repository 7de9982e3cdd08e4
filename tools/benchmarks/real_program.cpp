#include "benchmarks/real_program.hpp"

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/player.hpp"
#include "benchmarks/timings.hpp"
#include "platform/files/paths.hpp"
#include "platform/stand_ins/ad_stand_in.hpp"

namespace moss {
namespace {

std::string text_of(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

/// The settings of the packaged game, with every address on this machine, where nothing answers.
std::filesystem::path settings_offline(const std::filesystem::path& folder) {
  auto file = folder / "platform.json";
  std::ofstream(file) << std::regex_replace(text_of(packaged_data_directory() / packaged_settings),
                                            std::regex("https://"), "https://127.0.0.1:9/");
  return file;
}

void prepare(RealProgram::Save save, const std::filesystem::path& storage) {
  if (save == RealProgram::Save::none) return;
  SessionOptions options = first_run_options();
  options.storage = storage;
  options.draw = false;
  options.sound = Audio::Output::silent;
  Session session(options);
  session.game().platform.storage.write(AdStandIn::age_marker, "");
  session.game().setting.load();
  session.store("viluplenie", 1.0);
  for (const std::string lesson : {"1_food", "2_toilet", "3_skate", "4_wash", "5_sleep"}) {
    session.store("tutor_checkpoint_" + lesson, 1.0);
  }
}

/// The name and the user and system seconds of a process, or of a thread from /proc/PID/task/TID/stat.
struct ProcessorTime {
  std::string name;
  double seconds = 0;
};

ProcessorTime processor_time(const std::filesystem::path& stat_file) {
  const std::string stat = text_of(stat_file);
  if (stat.empty()) throw std::runtime_error("The program has ended.");
  // The name, the second field, is in brackets and may hold spaces.
  const auto open = stat.find('(');
  const auto close = stat.rfind(')');
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  double user = 0;
  double system = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) user = std::stod(field);
    if (number == 15) system = std::stod(field);
  }
  return {stat.substr(open + 1, close - open - 1),
          (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK))};
}

/// The process's account holds every thread that it had, also those that have ended.
struct ProgramTimes {
  double whole = 0;
  double renderer = 0;
  double main = 0;
  int threads = 0;
  int renderer_threads = 0;
};

/// Mesa's software rasterizer names its threads after itself, one for each core, and Mesa's work queues (its
/// shader cache's, for one) after the program and the queue: "pocketm:disk$0".
bool is_renderer_thread(std::string_view name) {
  return name.starts_with("llvmpipe") || name.find(':') != std::string_view::npos;
}

ProgramTimes program_times(int process) {
  const std::filesystem::path folder = fmt::format("/proc/{}", process);
  ProgramTimes times{.whole = processor_time(folder / "stat").seconds};
  std::error_code gone;
  for (const auto& task : std::filesystem::directory_iterator(folder / "task", gone)) {
    ProcessorTime thread;
    try {
      thread = processor_time(task.path() / "stat");
    } catch (const std::runtime_error&) {
      continue;  // It ended while the list was read.
    }
    ++times.threads;
    if (task.path().filename() == std::to_string(process)) times.main = thread.seconds;
    if (!is_renderer_thread(thread.name)) continue;
    ++times.renderer_threads;
    times.renderer += thread.seconds;
  }
  return times;
}

}  // namespace

Started::Started(const std::string& command)
    : output_(::popen(fmt::format("echo $$; exec {}", command).c_str(), "r"), ::pclose) {
  if (!output_) throw std::runtime_error("No shell can be started.");
  const std::string number = next_line();
  if (number.empty()) throw std::runtime_error("The shell said nothing.");
  process_ = std::stoi(number);
}

Started::~Started() {
  ::kill(process_, SIGTERM);
}

std::string Started::next_line() {
  std::string line;
  for (int letter = 0; (letter = std::fgetc(output_.get())) != EOF && letter != '\n';) {
    line += static_cast<char>(letter);
  }
  return line;
}

RealProgram::RealProgram(Save save)
    : folder_(fresh_folder("real-program")),
      display_(fmt::format("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 {}x{}x24 2>/dev/null",
                           window.x, window.y)),
      display_name_(":" + display_.next_line()) {
  if (display_name_ == ":") throw std::runtime_error("Xvfb does not start.");
  const auto storage = folder_ / "storage";
  prepare(save, storage);
  program_ = std::make_unique<Started>(fmt::format(
      "env -u SDL_VIDEODRIVER DISPLAY={} '{}' --size {}x{} --storage '{}' --settings '{}' >/dev/null 2>&1",
      display_name_, (packaged_data_directory().parent_path() / "pocketmoss").string(), window.x, window.y,
      storage.string(), settings_offline(folder_).string()));
}

void RealProgram::wait_for_event(std::string_view text) const {
  if (!reports(text, 60)) throw std::runtime_error(fmt::format("The game never reported {}.", text));
}

bool RealProgram::reports(std::string_view text, double seconds) const {
  const Stopwatch watch;
  while (text_of(folder_ / "storage/logs/analytics.jsonl").find(text) == std::string::npos) {
    if (watch.elapsed() > seconds * 1000) return false;
    wait(0.1);
  }
  return true;
}

void RealProgram::click(Vec2 at) const {
  run_xdotool(fmt::format("mousemove {} {} click 1", at.x, at.y));
  wait(3);
}

void RealProgram::drag(Vec2 from, Vec2 to) const {
  constexpr int moves = 20;
  std::string actions = fmt::format("mousemove {} {} mousedown 1", from.x, from.y);
  for (int done = 1; done <= moves; ++done) {
    const Vec2 at = from + (to - from) * (static_cast<double>(done) / moves);
    actions += fmt::format(" sleep 0.03 mousemove {} {}", at.x, at.y);
  }
  run_xdotool(actions + " sleep 0.5 mouseup 1");
  wait(1);
}

void RealProgram::run_xdotool(const std::string& actions) const {
  if (std::system(fmt::format("DISPLAY={} xdotool {}", display_name_, actions).c_str()) != 0) {
    throw std::runtime_error("xdotool failed.");
  }
}

void RealProgram::wait(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

RealProgram::Shares RealProgram::cpu_share(double seconds) const {
  const int process = program_->process();
  const ProgramTimes before = program_times(process);
  const Stopwatch watch;
  wait(seconds);
  const ProgramTimes after = program_times(process);
  const double wall = watch.elapsed() / 1000;
  return {.whole = (after.whole - before.whole) / wall,
          .renderer = (after.renderer - before.renderer) / wall,
          .main = (after.main - before.main) / wall,
          .threads = after.threads,
          .renderer_threads = after.renderer_threads};
}

}  // namespace moss
