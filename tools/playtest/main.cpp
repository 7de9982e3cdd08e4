/*
 * Runs one session of the game that is driven from standard input: each line is a command, and its
 * answer is one line on standard output. read_options builds the session's options from the
 * arguments and the packaged settings, and play feeds the session until the input ends. Errors
 * thrown on the way end in main, which prints them and returns a failure.
 */
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "platform/command_line.hpp"
#include "platform/files/paths.hpp"
#include "platform/time/calendar.hpp"
#include "playtest/protocol.hpp"
#include "playtest/session.hpp"

namespace moss {
namespace {

DateTime parse_date(const std::string& text) {
  std::tm fields{};
  const char* end = ::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  const DateTime date = to_date_time(fields);
  // Refuses text that does not fit the pattern, text with something left over, and a date that
  // does not survive the conversion there and back. The last is for days like 30 February, which
  // fit the pattern.
  if (!end || *end != '\0' || to_utc(from_utc(date)) != date) {
    throw StartError("The date must be like 2026-06-15T12:00:00, not \"" + text + "\".");
  }
  return date;
}

AdSupply parse_ads(const std::string& name) {
  if (const auto supply = ad_supply_named(name)) return *supply;
  throw StartError("The ads must be fill, no_fill or silent, not \"" + name + "\".");
}

std::optional<SessionOptions> read_options(int argc, char** argv) {
  SessionOptions options;
  // Kept apart until the settings are loaded, because loading replaces options.settings as a whole
  // and would undo a choice stored there earlier.
  std::optional<AdSupply> ads;

  CLI::App app("Plays Pocketmoss by commands, one a line; see docs/playtest.md.", "playtest");
  app.add_option("--storage", options.storage, "Where the game is saved")->type_name("DIR")->required();
  add_game_options(app, options.os, options.size, options.project);
  app.add_option("--seed", options.seed, "The seed of all that is random");
  add_parsed_option(app, "--date", options.date, parse_date, "When the run begins, as 2026-06-15T12:00:00");
  app.add_option("--language", options.language, "The device's language");
  add_parsed_option(app, "--ads", ads, parse_ads, "fill, no_fill or silent");
  app.add_flag("--offline", options.offline, "There is no network");
  app.add_option("--data", options.data, "The packaged files")->type_name("DIR");
  app.add_flag("--draw", options.draw, "Draw the screen in every step");
  if (!parse_command_line(app, argc, argv, std::cout)) return std::nullopt;

  // Must be settled first, since the settings are read from this directory.
  if (options.data.empty()) options.data = packaged_data_directory();
  options.settings = load_settings(options.data / packaged_settings);
  if (ads) options.settings.stand_ins.ads = *ads;
  return options;
}

void play(const SessionOptions& options) {
  Session session(options);
  session.start();
  // The flush of endl matters: a program at the other end of a pipe can wait for each answer
  // before it sends the next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << run_command(session, line) << std::endl;
}

}  // namespace
}  // namespace moss

int main(int argc, char** argv) {
  try {
    // No options means that the command line left nothing to play, which still counts as success.
    if (const auto options = moss::read_options(argc, argv)) moss::play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
  }
}
