/*
 * Runs trials one after another, each in a child process with a fresh folder, and sums what their
 * journals counted. The counts are read from the parent's record of the child, so a trial that
 * crashes still adds what it had reported.
 */
#include "stress/round.hpp"

#include <iostream>

#include "stress/subprocess.hpp"
#include "support/temp_folder.hpp"

namespace moss {
namespace {

void add_to(Tally& total, const Tally& part) {
  for (const auto& [heading, counts] : part) {
    for (const auto& [name, times] : counts) total[heading][name] += times;
  }
}

void print(const Tally& tally) {
  for (const auto& [heading, counts] : tally) {
    std::cout << heading << ':';
    for (const auto& [name, times] : counts) std::cout << "  " << name << ' ' << times;
    std::cout << '\n';
  }
}

}  // namespace

bool run_round(const Round& round, const std::function<void(const Trial&)>& attempt) {
  Tally total;
  int failures = 0;
  for (int done = 0; done < round.trials; ++done) {
    // With first_seed 5 and 3 trials the seeds are 5, 6 and 7, so a failure can be repeated alone
    // from its own seed.
    const std::uint64_t seed = round.first_seed + done;
    const TempFolder folder;
    Subprocess process([&](const Journal& journal) { attempt({seed, folder.path(), journal}); });
    // finish() listens until the journal ends, so the notes and the tally are complete only after
    // it.
    if (const std::optional<std::string> fault = process.finish()) {
      ++failures;
      std::cout << "FAILED stress " << round.name << " --seed " << seed << " --trials 1: " << *fault << '\n';
      for (const std::string& note : process.record().last_notes) std::cout << "    " << note << '\n';
    }
    add_to(total, process.record().tally);
  }
  print(total);
  std::cout << round.trials - failures << " of " << round.trials << " trials passed\n";
  return failures == 0;
}

}  // namespace moss
