#include "stress/saves/damaged_files.hpp"

#include <csignal>

#include <fmt/format.h>
#include <sys/resource.h>

#include "core/rooms/rooms.hpp"
#include "platform/files/protected_map.hpp"
#include "stress/play/grown_up.hpp"
#include "stress/play/toddler.hpp"
#include "stress/saves/damages.hpp"
#include "stress/subprocess.hpp"
#include "support/temp_folder.hpp"

namespace moss {
namespace {

/// Every start is the same but for the damage, so that their files can be compared.
constexpr std::uint64_t game_seed = 1;

struct Household {
  StoredFiles played;     ///< As a long first run leaves them.
  StoredFiles restarted;  ///< After the next start, when nothing is damaged.
};

/// While it lives, no file of this process grows beyond the size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t largest_file) {
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit full{largest_file, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

void start(Tablet& tablet) {
  tablet.options.seed = game_seed;
  tablet.options.size = {640, 360};
  tablet.launch();
  GrownUp(tablet).wait_out_start();
}

/// Through every room that reads or writes a stored file.
void tour(Tablet& tablet, Dice& dice) {
  GrownUp grown_up(tablet);
  grown_up.go_to_house();
  grown_up.finish_tutorial();
  for (const RoomId room :
       {rm_house, rm_house_kitchen, rm_house_fridge, rm_painting, rm_painting_gallery, rm_race}) {
    tablet.go_to(room);
    tablet.step(seconds(1));
    Toddler(tablet, dice).potter(seconds(3));
    tablet.note("draw the screen");
    tablet.session().screenshot();
    grown_up.go_to_house();
  }
}

/// Runs the game apart from this process, and gives the files that it leaves in the folder.
StoredFiles files_after(const TempFolder& folder, void (*play)(Tablet&)) {
  Subprocess process([&](const Journal& journal) {
    Tablet tablet(journal, options_for({game_seed, folder.path(), journal}));
    play(tablet);
  });
  if (const auto fault = process.finish()) throw Fault("The files to damage cannot be made: " + *fault);
  return read_stored_files(folder.path());
}

Household set_up_household() {
  const TempFolder folder;
  Household household;
  household.played = files_after(folder, [](Tablet& tablet) {
    Dice dice(game_seed);
    start(tablet);
    tour(tablet, dice);
  });
  household.restarted = files_after(folder, start);
  return household;
}

/// A protected map is its entries; any other file is one entry.
ValueMap entries_of(const std::string& bytes) {
  return decode_protected_map(bytes).value_or(ValueMap{{"content", bytes}});
}

bool holds(const ValueMap& entries, const ValueMap::value_type& entry) {
  return std::ranges::count(entries, entry) > 0;
}

/// All that an undamaged start keeps, this one has kept in every file but the damaged one.
void check_untouched(const Trial& trial, const Household& household, std::string_view damaged) {
  const StoredFiles found = read_stored_files(trial.folder);
  for (const auto& [path, bytes] : household.played) {
    if (path == damaged) continue;
    if (!found.contains(path)) throw Fault(fmt::format("the start has removed {}", path));
    const ValueMap usual = entries_of(household.restarted.at(path));
    const ValueMap now = entries_of(found.at(path));
    for (const auto& entry : entries_of(bytes)) {
      if (holds(usual, entry) && !holds(now, entry)) {
        throw Fault(fmt::format("the start has changed the {} of {}", entry.first, path));
      }
    }
  }
}

void check_nothing_spoilt(const Trial& trial, const std::string& damaged) {
  for (const auto& [path, bytes] : read_stored_files(trial.folder)) {
    if (path.ends_with(".new") || (path.ends_with(".damaged") && path != damaged + ".damaged")) {
      throw Fault(fmt::format("play has left {}", path));
    }
  }
}

void start_and_play(const Trial& trial, const Household& household, const std::string& damaged, Dice& dice) {
  Tablet tablet(trial.journal, options_for(trial));
  start(tablet);
  check_untouched(trial, household, damaged);
  tour(tablet, dice);
  check_nothing_spoilt(trial, damaged);
}

/// Consecutive seeds take different files and different damage, and in the end every pair of them. The place
/// after the last file is the full disk's.
void damage_trial(const Trial& trial, const Household& household) {
  Dice dice(trial.seed);
  StoredFiles files = household.played;
  const std::size_t places = files.size() + 1;
  const std::size_t place = (trial.seed + files.size()) % places;
  if (place == files.size()) {
    const rlim_t room = dice.choose({0, 100, 3000});
    trial.journal.note(fmt::format("the disk has room for {} bytes", room));
    trial.journal.count("damage", "full_disk");
    write_stored_files(trial.folder, files);
    const FullDisk full_disk(room);
    return start_and_play(trial, household, "", dice);
  }
  const std::string path = std::next(files.begin(), static_cast<int>(place))->first;
  const Damage& damage = damages()[(place + trial.seed / places) % damages().size()];
  trial.journal.note(fmt::format("{}: {}", path, damage.name));
  trial.journal.count("damage", damage.name);
  trial.journal.count("files", path);
  damage.inflict(files, path, dice);
  write_stored_files(trial.folder, files);
  try {
    start_and_play(trial, household, path, dice);
  } catch (const Fault& fault) {
    throw Fault(fmt::format("with {} {}, {}", path, damage.name, fault.what()));
  }
}

}  // namespace

bool damage_stored_files(const Round& round) {
  const Household household = set_up_household();
  return run_round(round, [&](const Trial& trial) { damage_trial(trial, household); });
}

}  // namespace moss
