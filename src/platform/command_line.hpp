#pragma once

#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/options.hpp"
#include "platform/start_error.hpp"

namespace moss {

/// Adds an option whose text `parse` turns into `target`.
template <typename Target, typename Parse>
CLI::Option* add_parsed_option(CLI::App& app, const std::string& name, Target& target, Parse parse,
                               const std::string& help) {
  return app.add_option_function<std::string>(
      name, [&target, parse](const std::string& text) { target = parse(text); }, help);
}

/// Adds --platform, --size and --project, which mean the same to every program that runs the game.
inline void add_game_options(CLI::App& app, Os& os, Size& size,
                             std::optional<std::filesystem::path>& project) {
  add_parsed_option(app, "--platform", os, parse_os, "android (the default), ios, or desktop for developers");
  add_parsed_option(app, "--size", size, parse_size, "The size of the window")->type_name("WxH");
  app.add_option("--project", project, "The checkout that the developer tools may write to")
      ->type_name("DIR");
}

/// False when the command line asked only for the help or the version, which has then been written to `out`.
/// Throws StartError for a bad flag.
inline bool parse_command_line(CLI::App& app, int argc, const char* const* argv, std::ostream& out) {
  try {
    app.parse(argc, argv);
    return true;
  } catch (const CLI::Success& request) {
    app.exit(request, out);
    return false;
  } catch (const CLI::ParseError& error) {
    throw StartError(std::string(error.what()) + " (see --help).");
  }
}

}  // namespace moss
