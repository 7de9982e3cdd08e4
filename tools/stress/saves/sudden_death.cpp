/*
 * Checks that a save which has returned survives the sudden end of its process. A child saves a
 * rising count to each store in turn and reports each save through its journal; the parent kills
 * it at a moment drawn from the seed. A new game then starts in the same folder, and each store
 * must hold the last count reported or the one after.
 */
#include "stress/saves/sudden_death.hpp"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "coloring/files/painting_files.hpp"
#include "core/data/user_data.hpp"
#include "pet_home/needs/char_state.hpp"
#include "stress/dice.hpp"
#include "stress/play/grown_up.hpp"
#include "stress/saves/stored_files.hpp"
#include "stress/subprocess.hpp"

namespace moss {
namespace {

constexpr std::string_view picture = "dogs";
constexpr int longest_life_us = 20'000;

/// A stored file in which the game can keep a count.
struct Store {
  std::string name;
  void (*save)(Game&, int count);
  double (*load)(Game&);
};

// Each load gives back the number that its save was given, so one comparison serves them all.
// Missing coins read as -1, which no count equals.
const Store stores[]{
    {"user data", [](Game& game, int count) { ud_set(game, "coins", count); },
     [](Game& game) { return ud_get(game, "coins", -1); }},
    {"pet", [](Game& game, int count) { save_char_state(game, {.needs = {.hunger = 1.0 * count}}); },
     [](Game& game) { return load_char_state(game).needs.hunger; }},
    {"painting",
     [](Game& game, int count) {
       RegionColors colors;
       // Every region gets the count as its colour, so reading the last one is enough.
       colors.fill(Color{static_cast<std::uint32_t>(count)});
       write_colors(game, picture, colors);
     },
     [](Game& game) { return 1.0 * read_colors(game, picture).back().value; }},
};

SessionOptions quick_start(const Trial& trial) {
  SessionOptions options = options_for(trial);
  options.os = Os::desktop;
  return options;
}

/// Tells the journal of each save once it has returned.
void save_for_ever(const Trial& trial, const Journal& journal) {
  Session session(quick_start(trial));
  session.start();
  // Starting at 1 and rising by one a round makes the number of reports for a store equal to the
  // last count reported.
  for (int count = 1;; ++count) {
    for (const Store& store : stores) {
      store.save(session.game(), count);
      journal.count("saved", store.name);
    }
  }
}

/// Gives how many saves of each store were reported.
std::map<std::string, std::int64_t> kill_a_saver(const Trial& trial) {
  Subprocess saver([&](const Journal& journal) { save_for_ever(trial, journal); });
  const auto has_saved_all = [&] {
    const Tally& tally = saver.record().tally;
    return tally.contains("saved") && tally.at("saved").size() == std::size(stores);
  };
  // The clock starts only when every store has been reported once, so start-up time does not use
  // up the life, and the later lookups by store name find an entry.
  while (!has_saved_all()) {
    if (!saver.listen()) throw Fault("the game ended before it had saved: " + saver.finish().value_or(""));
  }
  const int life = Dice(trial.seed).integer(0, longest_life_us);
  trial.journal.note(fmt::format("kill after {} microseconds", life));
  std::this_thread::sleep_for(std::chrono::microseconds(life));
  saver.kill();
  // Reads what the child had sent before it died. The death itself is expected, so the result is
  // ignored.
  saver.finish();
  return saver.record().tally.at("saved");
}

bool has_file_ending_in(const Trial& trial, std::string_view suffix) {
  return std::ranges::any_of(read_stored_files(trial.folder),
                             [&](const auto& file) { return file.first.ends_with(suffix); });
}

void kill_trial(const Trial& trial) {
  const auto reported = kill_a_saver(trial);
  // Looks before the game starts again in this folder, so that the count describes what the kill
  // left.
  trial.journal.count("killed",
                      has_file_ending_in(trial, ".new") ? "with a file half replaced" : "elsewhere");

  Tablet tablet(trial.journal, quick_start(trial));
  tablet.launch();
  GrownUp(tablet).wait_out_start();
  for (const Store& store : stores) {
    // One more may have been saved than was reported.
    const double saved = static_cast<double>(reported.at(store.name));
    const double found = store.load(tablet.game());
    // If the pet's save 7 returns but the kill comes before its report, 6 is reported and 7 found,
    // which passes; 5 would be a lost save. Whole numbers of this size are exact in a double, so
    // equality is enough.
    if (found != saved && found != saved + 1) {
      throw Fault(fmt::format("the {} holds save {}, but save {} had returned", store.name, found, saved));
    }
  }
  if (has_file_ending_in(trial, ".damaged")) throw Fault("a file was found damaged");
}

}  // namespace

bool kill_while_saving(const Round& round) {
  return run_round(round, kill_trial);
}

}  // namespace moss
