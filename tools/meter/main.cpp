/*
 * Prints a heading and then one row per sound file, with either the levels or the treble shares. A
 * file that cannot be measured goes to the error stream and the others still get their rows, but
 * the exit code then tells of the failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "meter/meter.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> files;
  bool treble = false;
  CLI::App app("Prints the loudness, peak and treble of Ogg Vorbis files at 44.1 kHz.");
  app.add_option("files", files, "The files to measure")->required()->check(CLI::ExistingFile);
  app.add_flag("--treble", treble, "Prints the parts of the energy above 1 to 12 kHz instead");
  // Returns from main on its own for bad arguments, a path that does not exist, or a request for
  // help.
  CLI11_PARSE(app, argc, argv);

  fmt::print("{}\n", treble ? moss::treble_heading() : moss::table_heading());
  int failures = 0;
  for (const std::string& file : files) {
    try {
      const moss::synth::Samples samples = moss::read_sound(file);
      fmt::print("{}\n", treble ? moss::treble_row(file, samples)
                                : moss::table_row(file, moss::measure_sound(samples)));
    } catch (const std::exception& error) {
      fmt::print(stderr, "error: {}\n", error.what());
      ++failures;
    }
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
