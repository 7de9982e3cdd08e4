/*
 * Reads the round's settings and the name of one ordeal from the command line, then runs that
 * ordeal. A single table supplies the subcommands, their help and the functions, so a new row is
 * all that a new ordeal needs here. The result becomes the exit status, and an exception counts as
 * a failure.
 */
#include <cstdlib>
#include <iostream>

#include "platform/command_line.hpp"
#include "stress/fuzz/parsers.hpp"
#include "stress/play/random_play.hpp"
#include "stress/saves/damaged_files.hpp"
#include "stress/saves/sudden_death.hpp"

namespace moss {
namespace {

struct Ordeal {
  const char* name;
  const char* help;
  bool (*run)(const Round&);
};

constexpr Ordeal ordeals[]{
    {"play", "Plays at random, and proves now and then that the game can go on", play_at_random},
    {"kill", "Kills the game while it saves, and starts it again", kill_while_saving},
    {"damage", "Damages one stored file, or fills the disk, and plays", damage_stored_files},
    {"fuzz", "Feeds the parsers mutations of the real files", fuzz_parsers},
};

bool run(int argc, char** argv) {
  Round round;
  CLI::App app("Tries to break Pocketmoss; see docs/playtest.md.", "stress");
  app.add_option("--seed", round.first_seed, "The seed of the first trial; the others count on from it");
  app.add_option("--trials", round.trials, "How many trials to make")->check(CLI::PositiveNumber);
  app.require_subcommand(1);
  // Falling through lets the common options follow the name too, as in "stress fuzz --trials 5".
  for (const Ordeal& ordeal : ordeals) app.add_subcommand(ordeal.name, ordeal.help)->fallthrough();
  // On false there is nothing to run, and the program ends with success.
  if (!parse_command_line(app, argc, argv, std::cout)) return true;

  round.name = app.get_subcommands().front()->get_name();
  // The search cannot miss: exactly one subcommand is required, and each was made from this table.
  return std::ranges::find(ordeals, round.name, &Ordeal::name)->run(round);
}

}  // namespace
}  // namespace moss

int main(int argc, char** argv) {
  try {
    return moss::run(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
  }
}
