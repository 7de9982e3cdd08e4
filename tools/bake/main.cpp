/*
 * Command line of the baker: fills `BakeSettings` from the arguments, runs `bake_project` once and
 * reports the outcome. Errors listed in the report and exceptions both lead to a failing exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/bake.hpp"

int main(int argc, char** argv) {
  moss::BakeSettings settings;
  CLI::App app("Bakes the project's art/ and data/ into the files that the game reads.");
  app.add_option("project", settings.project, "The folder that holds art/ and data/")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("build", settings.build, "The folder that gets data/ and bake-cache/")->required();
  app.add_option("--copy", settings.borrowed_files, "A packaged path and the file to copy there");
  // The macro returns from `main` itself on bad arguments or a call for help, so nothing is baked
  // then.
  CLI11_PARSE(app, argc, argv);

  try {
    const moss::BakeReport report = moss::bake_project(settings);
    // A run that changed nothing prints no summary.
    if (report.sources_baked + report.files_removed > 0) {
      fmt::print("Baked {} sources, removed {} files.\n", report.sources_baked, report.files_removed);
    }
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
