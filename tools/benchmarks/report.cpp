/*
 * Registers the figures as Google Benchmarks that run once each and prints a table row per run.
 * The value comes back from in_own_process and travels as a counter keyed by the figure's unit;
 * the reporter finds the figure again by the run's name and reads that same key. A missed limit or
 * an error clears all_held, which becomes the exit code.
 */
#include "benchmarks/report.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "benchmarks/figures.hpp"
#include "benchmarks/process.hpp"

namespace moss {
namespace {

// The heading and the rows share this format, so the columns line up; a cell with nothing to say
// gets an empty string.
constexpr std::string_view row = "{:<42} {:>11} {:>10}  {:<7} {}\n";

/// The machine's load over the last minute, as the kernel averages it: what else ran beside a figure.
std::string load_now() {
  std::string minute;
  std::ifstream("/proc/loadavg") >> minute;
  return minute;
}

/// The counter that holds a figure is named after its unit.
void measure(benchmark::State& state, const Figure& figure) {
  while (state.KeepRunning()) {
    try {
      const Measurement result = in_own_process(figure.measure);
      state.counters[std::string(figure.unit)] = result.value;
      state.SetLabel(fmt::format("{}; load {}", result.note, load_now()));
    } catch (const std::exception& fault) {
      // After this, KeepRunning returns false and the loop ends. The run still reaches the
      // reporter, marked as an error, so one failing figure does not stop the others.
      state.SkipWithError(fault.what());
    }
  }
}

class TableReporter final : public benchmark::BenchmarkReporter {
 public:
  explicit TableReporter(const std::vector<Figure>& figures) : figures_(figures) {}

  bool all_held = true;

  bool ReportContext(const Context& context) override {
    const benchmark::CPUInfo& cpu = context.cpu_info;
    std::cout << fmt::format("Software OpenGL at 1280 x 720; {} processors, load {:.1f}\n\n", cpu.num_cpus,
                             fmt::join(cpu.load_avg, " "))
              << fmt::format(row, "figure", "measured", "at most", "", "") << std::flush;
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also bring aggregate runs, such as the mean, which get no row and do not count
      // towards all_held.
      if (run.run_type == Run::RT_Iteration) std::cout << describe(run) << std::flush;
    }
  }

 private:
  std::string describe(const Run& run) {
    // The end of the range needs no check, because the benchmarks are registered under the names
    // in this same vector.
    const Figure& figure = *std::ranges::find(figures_, run.run_name.function_name, &Figure::name);
    const std::string limit = figure.limit ? fmt::format("{} {:<2}", *figure.limit, figure.unit) : "";
    if (run.error_occurred) {
      all_held = false;
      return fmt::format(row, figure.name, "", limit, "FAILED", run.error_message);
    }
    const double value = run.counters.at(std::string(figure.unit));
    // Without a limit the value is compared with itself and so holds. The limit itself is still
    // within bounds: at most 16 accepts 16.0 and misses at 16.1.
    const bool holds = value <= figure.limit.value_or(value);
    all_held = all_held && holds;
    const std::string_view verdict = holds ? "ok" : "MISSED";
    return fmt::format(row, figure.name, fmt::format("{:.2f} {:<2}", value, figure.unit), limit,
                       figure.limit ? verdict : "", run.report_label);
  }

  // Only referred to, so the vector must outlive the reporter.
  const std::vector<Figure>& figures_;
};

}  // namespace

int run_benchmarks(int argc, char** argv) {
  // Takes the flags that the library knows out of argv, so whatever is left afterwards is an
  // unknown argument.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  // The limits are for the software renderer, also on a machine that has better.
  ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  ::setenv("ALSOFT_DRIVERS", "null", 1);  // Sounds are mixed, but not heard.

  const std::vector<Figure> figures = all_figures();
  for (const Figure& figure : figures) {
    benchmark::RegisterBenchmark(figure.name.c_str(), measure, figure)->Iterations(1);
  }
  TableReporter table(figures);
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.all_held ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace moss
