#include "benchmarks/real_program.hpp"

#include <array>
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

/// How many samples of the main thread `perf` took, and in how many of them the graphics libraries had been
/// called: the thread was in the driver, or in the kernel on the driver's behalf, waking the renderer's
/// threads or handing the picture to the X server. Code that the driver compiles while running has no name;
/// a sample there whose calls cannot be traced back counts as the game's.
struct MainThreadSamples {
  int all = 0;
  int in_renderer = 0;
};

bool is_graphics_library(std::string_view frame) {
  static const std::regex library(R"(/(libGL[A-Za-z0-9_]*|libglapi|libgallium[^/]*|[a-z0-9_]+_dri)\.so)");
  return std::regex_search(frame.begin(), frame.end(), library);
}

MainThreadSamples main_thread_samples(const std::filesystem::path& file) {
  const std::string command = fmt::format("perf script -F ip,dso -i '{}' 2>/dev/null", file.string());
  const std::unique_ptr<FILE, int (*)(FILE*)> script(::popen(command.c_str(), "r"), ::pclose);
  if (!script) throw std::runtime_error("perf script cannot be run.");
  MainThreadSamples counted;
  // Each sample is a block of frames, one a line, and blocks are parted by an empty line.
  bool in_sample = false;
  bool in_renderer = false;
  const auto end_sample = [&] {
    if (in_sample) {
      ++counted.all;
      if (in_renderer) ++counted.in_renderer;
    }
    in_sample = in_renderer = false;
  };
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), script.get())) {
    const std::string_view text(line.data());
    if (text.find_first_not_of(" \t\n") == std::string_view::npos) {
      end_sample();
      continue;
    }
    in_sample = true;
    in_renderer = in_renderer || is_graphics_library(text);
  }
  end_sample();
  return counted;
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
  const auto samples = folder_ / "main-thread.perf";
  const ProgramTimes before = program_times(process);
  const Stopwatch watch;
  // A sample is taken at each millisecond that the thread has spent on a processor, with the calls that led
  // there, read from a copy of the top of its stack.
  const int sampled = std::system(
      fmt::format(
          "perf record --quiet -e cpu-clock -F 1000 --call-graph dwarf,8192 -t {} -o '{}' -- sleep {}",
          process, samples.string(), seconds)
          .c_str());
  const ProgramTimes after = program_times(process);
  const double wall = watch.elapsed() / 1000;
  if (sampled != 0) throw std::runtime_error("perf cannot sample the game's main thread, kernel included.");
  const MainThreadSamples split = main_thread_samples(samples);
  if (split.all == 0) throw std::runtime_error("perf took no sample of the game's main thread.");

  const double main = (after.main - before.main) / wall;
  return {.whole = (after.whole - before.whole) / wall,
          .renderer = (after.renderer - before.renderer) / wall,
          .main = main,
          .main_in_renderer = main * split.in_renderer / split.all,
          .samples = split.all,
          .threads = after.threads,
          .renderer_threads = after.renderer_threads};
}

}  // namespace moss
