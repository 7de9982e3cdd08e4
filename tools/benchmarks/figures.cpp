#include "benchmarks/figures.hpp"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <malloc.h>

#include "benchmarks/long_level.hpp"
#include "benchmarks/own_heap.hpp"
#include "benchmarks/process.hpp"
#include "benchmarks/real_program.hpp"
#include "benchmarks/scenes.hpp"
#include "platform/files/paths.hpp"
#include "runtime/audio/openal_channels.hpp"
#include "runtime/graphics/gl/texture.hpp"

namespace moss {
namespace {

using Scene = std::function<void(Player&)>;

/// The yardstick: what this machine needs, at this moment, for a busy frame's worth of pixels.
Measurement seven_layers() {
  constexpr int layers = 7;
  constexpr int frames = 200;
  Session session(first_run_options());
  Renderer& renderer = session.game().renderer;
  const Size window = session.host().device().size;
  const Rect screen = Rect::at({0, 0}, window);
  Image haze = Image::blank(window);
  std::ranges::fill(haze.bytes, 128);
  const auto layer = std::make_shared<Sprite>(std::move(haze));

  Timings timings;
  const auto target = renderer.use_window(window, screen, screen);
  for (int frame = 0; frame < frames; ++frame) {
    const Stopwatch watch;
    for (int i = 0; i < layers; ++i) renderer.draw_stretched(layer, screen);
    renderer.finish();
    timings.add(watch.elapsed());
  }
  return {timings.median(), fmt::format("99 % within {:.1f}", timings.percentile(0.99))};
}

/// The scene's frames on its first showing in a first run, when nothing of it has been loaded or compiled.
Timings frames_of(const Scene& scene, const SessionOptions& options = first_run_options()) {
  Player player(options);
  hatch(player);
  player.frames = {};
  scene(player);
  return player.frames;
}

Figure frame_figure(const std::string& name, const Scene& scene) {
  return {"99 % of frames: " + name, "ms", 16, [scene] {
            const Timings frames = frames_of(scene);
            return Measurement{frames.percentile(0.99), frames.summary("frames")};
          }};
}

Figure step_figure(const std::string& name, const Scene& scene) {
  return {"step without drawing: " + name, "ms", 0.3, [scene] {
            SessionOptions options = first_run_options();
            options.draw = false;
            options.sound = Audio::Output::silent;
            const Timings steps = frames_of(scene, options);
            return Measurement{steps.mean(), "the mean of " + steps.summary("steps")};
          }};
}

void watch_the_page(Player& player) {
  paint_every_page(player);
  player.frames = {};
  player.step(seconds(60));
}

Measurement long_level_cost() {
  const Scene first_level = [](Player& player) { race(player, 1); };
  const double usual = frames_of(first_level).mean();
  SessionOptions options = first_run_options();
  options.data = data_with_long_first_level(3);
  const double lengthened = frames_of(first_level, options).mean();
  return {lengthened / usual, fmt::format("a mean frame of {:.2f} ms against {:.2f}", lengthened, usual)};
}

Measurement paint_tap() {
  Timings taps;
  frames_of([&](Player& player) { taps = paint_every_page(player); });
  return {taps.longest(), taps.summary("taps")};
}

Measurement longest_room_change_frame() {
  Player player;
  tour_the_game(player);
  return {player.room_changes.longest(), player.room_changes.summary("frames")};
}

/// Milliseconds from the launch of playtest until it has answered the last of the commands.
double time_playtest(std::string_view commands, const std::vector<std::string>& flags = {}) {
  std::vector<std::string> arguments{packaged_data_directory().parent_path() / "playtest", "--storage",
                                     fresh_folder("storage")};
  arguments.insert(arguments.end(), flags.begin(), flags.end());
  return time_to_last_answer(arguments, commands);
}

Measurement playtest_pace() {
  constexpr int rounds = 10;
  const auto commands = fmt::format("set viluplenie 1\nstep 600\ngoto rm_house\nstep {}\n", 3000 * rounds);
  return {time_playtest(commands) / rounds,
          fmt::format("{} times over in the house, with the launch", rounds)};
}

Measurement launch() {
  constexpr int launches = 5;
  Timings timings;
  for (int i = 0; i < launches; ++i) timings.add(time_playtest("step 1\n", {"--draw"}));
  return {timings.longest(), timings.summary("launches")};
}

/// The most that the game held at once over the tour, sampled after every frame. A megabyte is 1024 x 1024
/// bytes.
struct MemoryPeaks {
  double own_heap = 0;  ///< Its own code's blocks and its sounds' samples.
  double sounds = 0;    ///< The samples, at the own heap's peak.
  double textures = 0;
  double c_heap =
      0;  ///< All that the allocator has handed out: the game's, the libraries' and the renderer's.
  double at_the_egg = 0;
  double resident = 0;  ///< The whole process, with the libraries' code and the software renderer.

  static MemoryPeaks over_the_tour() {
    constexpr double megabyte = 1024 * 1024;
    MemoryPeaks peaks;
    Player player;
    peaks.at_the_egg = resident_megabytes();
    player.after_each_frame = [&] {
      const double sounds = static_cast<double>(SampleBuffer::bytes_alive()) / megabyte;
      const double own = static_cast<double>(own_heap_bytes()) / megabyte + sounds;
      if (own > peaks.own_heap) peaks.sounds = sounds;
      peaks.own_heap = std::max(peaks.own_heap, own);
      peaks.textures = std::max(peaks.textures, static_cast<double>(Texture::bytes_alive()) / megabyte);
      const struct mallinfo2 heap = ::mallinfo2();
      peaks.c_heap = std::max(peaks.c_heap, static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte);
    };
    tour_the_game(player);
    peaks.resident = peak_resident_megabytes();
    return peaks;
  }

  std::string whole() const {
    return fmt::format(
        "the allocator's whole heap {:.1f} MB, the whole process {:.1f} MB resident ({:.0f} at the egg)",
        c_heap, resident, at_the_egg);
  }
};

Measurement own_heap_peak() {
  const MemoryPeaks peaks = MemoryPeaks::over_the_tour();
  return {peaks.own_heap,
          fmt::format("{:.1f} MB of it sounds; at their peaks {}", peaks.sounds, peaks.whole())};
}

Measurement texture_peak() {
  const MemoryPeaks peaks = MemoryPeaks::over_the_tour();
  return {peaks.textures, fmt::format("four bytes a pixel; at their peaks {}", peaks.whole())};
}

/// The trend of what is resident, by least squares over a sample after each room change. A single reading at
/// either end would say little: what is resident swings by some megabytes from room to room and from visit to
/// visit.
Measurement memory_growth() {
  constexpr int room_changes = 200;
  constexpr int measured_changes = 5 * room_changes;
  Player player;
  hatch(player);
  // The first rounds load what stays for the run: fonts, sounds, shaders, each level's share of them, and the
  // memory that the heap keeps in reserve, which settles within about a hundred changes.
  change_rooms(player, 15 * rooms_in_a_round());

  double sum_x = 0;
  double sum_y = 0;
  double sum_xy = 0;
  double sum_xx = 0;
  for (int done = 0; done < measured_changes; ++done) {
    change_rooms(player, 1, done);
    const double megabytes = resident_megabytes();
    sum_x += done;
    sum_y += megabytes;
    sum_xy += done * megabytes;
    sum_xx += static_cast<double>(done) * done;
  }
  constexpr double count = measured_changes;
  const double slope = (count * sum_xy - sum_x * sum_y) / (count * sum_xx - sum_x * sum_x);
  return {slope * room_changes,
          fmt::format("the trend over {} changes, about a mean of {:.1f}", measured_changes, sum_y / count)};
}

/// The browser version's site, as its build leaves it.
std::filesystem::path web_site() {
  return std::filesystem::path(POCKETMOSS_SOURCE_DIR) / "build/web/site";
}

/// A figure of the browser version, measured in headless Chromium by the script beside the browser's
/// journeys. Its note ends with that browser's cost of seven blended layers in the same run.
Figure browser_figure(const std::string& name, std::string_view unit, std::optional<double> limit,
                      const std::string& figure) {
  return {"browser, " + name, unit, limit, [figure] {
            const std::filesystem::path script =
                std::filesystem::path(POCKETMOSS_SOURCE_DIR) / "tests/web/measure.mjs";
            const auto lines = first_lines_of({"node", script, figure, "--site", web_site()}, 2);
            if (lines[0].empty()) throw std::runtime_error(lines[1]);
            return Measurement{std::stod(lines[0]), lines[1]};
          }};
}

Measurement site_size() {
  std::uintmax_t bytes = 0;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(web_site())) {
    if (!entry.is_regular_file()) continue;
    bytes += entry.file_size();
    ++files;
  }
  return {static_cast<double>(bytes) / (1024 * 1024), fmt::format("{} files", files)};
}

/// Where the real program is measured, on its way from the start.
struct ProgramScreen {
  std::string name;
  RealProgram::Save save;
  std::function<void(RealProgram&)> reach;
  double limit;          ///< Of the game's own threads on the desktop.
  double browser_limit;  ///< Of the page's own processes in the browser.
};

// A small phone's cores are little ones (Cortex-A53 and the like), each of which does roughly a tenth of the
// work of one core here. A screen on which the child does nothing may keep half of one busy, for the phone's
// battery and warmth: 5 % of a core here. The race, which moves all the time, may take a whole one. In the
// browser the page does more for the same steps (its scripts, WebGL's checks and hand-over, and a sound
// thread of its own): what the game adds there to the browser's own showing of a changing canvas may take one
// little core, and half as much again in the race.
constexpr double still_screen = 5;
constexpr double moving_screen = 10;
constexpr double still_page = 10;
constexpr double moving_page = 15;

void into_the_house(RealProgram& program) {
  program.wait_for_event("rm_menu");
  program.click({715, 298});  // Play.
  program.wait_for_event("rm_house");
  RealProgram::wait(3);
}

void into_the_race(RealProgram& program) {
  into_the_house(program);
  // Along the house to the television, which offers the race. How far the view has gone varies a little.
  for (int drag = 0; drag < 2; ++drag) program.drag({1200, 400}, {200, 400});
  for (const double x : {740, 600, 880, 460, 1020}) {
    program.click({x, 340});
    if (program.reports("rm_select_mini_game", 2)) break;
  }
  program.wait_for_event("rm_select_mini_game");
  program.click({915, 390});
  program.wait_for_event("rm_race");
  RealProgram::wait(1);
}

const ProgramScreen program_screens[] = {
    {"age gate", RealProgram::Save::none, [](RealProgram& program) { program.wait_for_event("age_request"); },
     still_screen, still_page},
    {"house, pet idle", RealProgram::Save::hatched, into_the_house, still_screen, still_page},
    {"race", RealProgram::Save::hatched, into_the_race, moving_screen, moving_page},
};

/// The share of a core that the desktop program's own threads take for 20 s on a screen, under Xvfb at
/// 1280 x 720: all of its threads but the software renderer's, whose work a phone's graphics chip does, and
/// less the renderer's own part of the work that the main thread does, which samples of that thread tell.
Figure desktop_share(const ProgramScreen& screen) {
  return {
      "share of a core: " + screen.name, "%", screen.limit, [screen] {
        RealProgram program(screen.save);
        screen.reach(program);
        const RealProgram::Shares shares = program.cpu_share(20);
        const int own_threads = shares.threads - shares.renderer_threads;
        return Measurement{
            100 * shares.game(),
            fmt::format(
                "the game's {} threads over 20 s; its main thread {:.1f} %, {:.1f} % of it in the software "
                "renderer ({} samples); the renderer's {} threads {:.1f} %; the whole program {:.1f} %",
                own_threads, 100 * shares.main, 100 * shares.main_in_renderer, shares.samples,
                shares.renderer_threads, 100 * shares.renderer, 100 * shares.whole)};
      }};
}

/// The browser version's share of a core on the same screen, reached by touch from a first start: what the
/// page's own processes take for 20 s in headless Chromium at 1280 x 720, beyond what they took just before
/// to show a bare canvas that changes as often as the game steps. The note tells both, the GPU process and
/// the whole browser.
Figure browser_share(const ProgramScreen& screen, const std::string& figure) {
  return browser_figure("share of a core: " + screen.name, "%", screen.browser_limit, figure);
}

/// A parent's first visit, from a plain server that compresses nothing, in a fresh profile of headless
/// Chromium with the network emulated: what the phone receives and waits for before the age gate.
std::vector<Figure> first_visit_figures() {
  return {
      browser_figure("first visit, bytes before the age gate", "MB", 16, "gate-bytes"),
      browser_figure("first visit, the age gate at 10 Mbit/s", "s", 15, "gate-fast"),
      browser_figure("first visit, the age gate at 1.6 Mbit/s", "s", 60, "gate-slow"),
  };
}

}  // namespace

std::vector<Figure> all_figures() {
  std::vector<Figure> figures{
      {"seven blended full-screen layers", "ms", std::nullopt, seven_layers},
      frame_figure("house, scrolling", scroll_the_house),
      frame_figure("house, actions and decor", play_in_the_house),
      frame_figure("kitchen", feed_the_pet),
      frame_figure("race", race_every_level),
      frame_figure("colouring", paint_every_page),
      {"race level three times as long", "x", 1.15, long_level_cost},
      {"longest paint tap, saved and exported", "ms", 33, paint_tap},
      step_figure("house", play_in_the_house),
      step_figure("kitchen", feed_the_pet),
      step_figure("race", race_every_level),
      step_figure("colouring", watch_the_page),
      {"3,000 steps of playtest", "ms", 1000, playtest_pace},
      {"longest frame of a room change", "ms", 100, longest_room_change_frame},
      {"launch to first frame", "ms", 500, launch},
      // A phone with 1 GB gives an app a heap of 96 MB (Android's memory class there): the game's heap and,
      // beside it, what its textures take in the graphics driver, each within that, together within the
      // 192 MB of a phone with 2 GB.
      {"game's own heap, peak over the tour", "MB", 96, own_heap_peak},
      {"textures alive, peak over the tour", "MB", 96, texture_peak},
      // The limit allows for the heap's own slack.
      {"memory growth over 200 room changes", "MB", 1, memory_growth},
      browser_figure("seven blended WebGL layers", "ms", std::nullopt, "layers"),
      browser_figure("99 % of frames: house", "ms", 16, "house"),
      browser_figure("99 % of frames: race", "ms", 16, "race"),
      browser_figure("99 % of frames: colouring", "ms", 16, "colouring"),
      browser_figure("navigation to the logo", "s", 3, "logo"),
      // The page is woken for the steps and for spare work, never for a frame that has nothing to do.
      browser_figure("the page's frames a second, colouring", "/s", 33, "wakes"),
      {"browser, the site's size", "MB", 30, site_size},
      browser_figure("peak WebAssembly heap, tour", "MB", 256, "heap"),
      // What the page's process alone holds: a phone with 2 GB gives an app 192 MB.
      browser_figure("tab's private memory, tour", "MB", 192, "tab-memory"),
      desktop_share(program_screens[0]),
      desktop_share(program_screens[1]),
      desktop_share(program_screens[2]),
      browser_share(program_screens[0], "gate-share"),
      browser_share(program_screens[1], "house-share"),
      browser_share(program_screens[2], "race-share"),
  };
  std::ranges::move(first_visit_figures(), std::back_inserter(figures));
  return figures;
}

}  // namespace moss
