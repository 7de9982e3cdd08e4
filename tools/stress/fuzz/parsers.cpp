/*
 * Feeds five parsers with spoilt copies of real input and checks that whatever they accept can be
 * used. Each trial builds a Corpus from its seed, and each try function takes one input from it,
 * mutates it, and returns whether the parser accepted the result. A refusal in the parser's own
 * way is a normal outcome and is only counted. A broken promise throws a Fault through demand(),
 * which passes out of the trial. All random choices draw on the Corpus's one Dice, so a change in
 * the order or number of draws changes every later input of a seed.
 */
#include "stress/fuzz/parsers.hpp"

#include <cmath>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "core/data/csv.hpp"
#include "core/data/tuning_table.hpp"
#include "platform/files/paths.hpp"
#include "platform/files/protected_map.hpp"
#include "platform/package.hpp"
#include "race/level/level_file.hpp"
#include "runtime/skeleton/skeleton.hpp"
#include "runtime/skeleton/skeleton_player.hpp"
#include "services/app/web_date.hpp"
#include "stress/mutation.hpp"

namespace moss {
namespace {

namespace fs = std::filesystem;

/// The real input, and the means to spoil it.
struct Corpus {
  Corpus(const fs::path& data, std::uint64_t seed);

  std::string mutated(std::string text);

  Package package;
  Dice dice;
  std::vector<std::string> skeletons;  ///< Packaged paths.
};

// A JSON file counts as a skeleton when its text holds one of the two keys; those named
// ".part.json" are passed over. A file that the package cannot read makes value() throw.
Corpus::Corpus(const fs::path& data, std::uint64_t seed) : package(data), dice(seed) {
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string path = entry.path().lexically_relative(data);
    if (!path.ends_with(".json") || path.ends_with(".part.json")) continue;
    const std::string text = package.read(path).value();
    const auto has = [&](std::string_view key) { return text.find(key) != std::string::npos; };
    if (has("\"animations\"") || has("\"include\"")) skeletons.push_back(path);
  }
  // The order of a directory iterator is unspecified; without sorting, one seed could pick
  // different skeletons on different machines.
  std::ranges::sort(skeletons);
}

// Applies one, two or five mutations, with one the likeliest as it is listed three times. About
// one in four works on bytes and the others on words.
std::string Corpus::mutated(std::string text) {
  for (int left = dice.choose({1, 1, 1, 2, 5}); left > 0; --left) {
    dice.one_in(4) ? mutate_bytes(text, dice) : mutate_words(text, dice);
  }
  return text;
}

// The try functions catch only the error types of their parsers, so a Fault is not mistaken for a
// refusal.
void demand(bool holds, std::string_view complaint) {
  if (!holds) throw Fault(std::string(complaint));
}

// Each of these tries one input, and says whether the parser accepted it.

bool try_level(Corpus& corpus) {
  const std::string name = corpus.dice.pick(corpus.package.list("maps", "map_*_buffer.txt"));
  std::string file = corpus.package.read("maps/" + name).value();
  if (corpus.dice.one_in(5)) {
    std::string header = file.substr(0, LevelFile::header_size);
    // Spoils either the header's copy or the whole file. In the second case the next line puts the
    // intact header back over the front, which leaves the damage behind it.
    mutate_bytes(corpus.dice.one_in(2) ? header : file, corpus.dice);
    file.replace(0, LevelFile::header_size, header);
  } else {
    // The records change, and the header stays true to them.
    std::uint64_t length = 0;
    // The file starts with the size of its records, eight bytes in the machine's own byte order;
    // memcpy copies them without regard to alignment.
    std::memcpy(&length, file.data(), sizeof length);
    const std::string records = corpus.mutated(file.substr(LevelFile::header_size, length));
    file.replace(LevelFile::header_size, length, records);
    // If mutation grows 100 bytes of records to 104, the header now says 104, so the input is not
    // refused merely for a wrong length.
    length = records.size();
    std::memcpy(file.data(), &length, sizeof length);
  }
  try {
    read_level(file);
    return true;
  } catch (const LevelError&) {
    return false;
  }
}

// Loading alone proves little, so every animation is also played: from a random frame, moved on by
// a random amount, and then posed.
void play_through(const std::shared_ptr<const Skeleton>& skeleton, Dice& dice) {
  SkeletonPlayer player(skeleton);
  for (const std::string& animation : skeleton->animation_names()) {
    player.play(animation, dice.integer(0, 2));
    player.set_frame(dice.real(0, player.frame_count()));
    player.advance(dice.real(0, 5));
    for (const PosedSlot& slot : player.pose()) {
      demand(slot.picture < std::ssize(skeleton->pictures()), "a slot shows a picture that does not exist");
    }
  }
}

bool try_skeleton(Corpus& corpus) {
  const std::string& path = corpus.dice.pick(corpus.skeletons);
  // The file itself is read first, and then what it includes.
  const bool spares_first =
      corpus.dice.one_in(2) && corpus.package.read(path)->find("\"include\"") != std::string::npos;
  // Lives outside the callback because load() may call it several times, and at most one of the
  // files read is to be spoilt.
  bool is_spoilt = false;
  const auto read = [&](const std::string& wanted) {
    std::optional<std::string> text = corpus.package.read(wanted);
    // When the first file is spared, each included one has an even chance of being spoilt, so now
    // and then the skeleton loads undamaged.
    if (!text || is_spoilt || (spares_first && (wanted == path || corpus.dice.one_in(2)))) return text;
    is_spoilt = true;
    return std::optional(corpus.mutated(*text));
  };
  try {
    play_through(Skeleton::load(path, read), corpus.dice);
    return true;
  } catch (const SkeletonError&) {
    return false;
  }
}

std::string packaged_csv(const Package& package) {
  return package.read(package.list("", "*.csv").at(0)).value();
}

// Malformed entries do not stop this parser; it lists them and keeps the rest. The kept values are
// therefore checked even when the input counts as refused.
bool try_csv(Corpus& corpus) {
  const TuningCsv csv = read_tuning_csv(corpus.mutated(packaged_csv(corpus.package)));
  for (const auto& [name, value] : csv.values) {
    const Range* range = std::get_if<Range>(&value);
    demand(range ? std::isfinite(range->low) && std::isfinite(range->high)
                 : std::isfinite(std::get<double>(value)),
           "a tuning value is not finite");
    // Takes the value through its stored form and its text and back, as it must still parse after
    // that.
    demand(parse_tuning_value(name, to_text(to_stored(value))).has_value(),
           "the cache would lose a tuning value");
  }
  return csv.malformed.empty();
}

/// Appends the checksum that makes any bytes look undamaged.
std::string sealed(std::string bytes) {
  // The common CRC-32: it starts with all bits set, works from the lowest bit up, and is inverted
  // at the end.
  std::uint32_t crc = ~0U;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    // The product is the polynomial when the lowest bit is set and 0 otherwise, which saves a
    // branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) * 0xEDB88320);
  }
  // Lowest byte first: a checksum of 0x11223344 is appended as 44 33 22 11.
  for (int place = 0; place < 4; ++place) bytes += static_cast<char>(~crc >> (8 * place));
  return bytes;
}

bool try_protected_map(Corpus& corpus) {
  ValueMap cache;  // As the game stores its tuning values: numbers and texts.
  for (const auto& [name, value] : read_tuning_csv(packaged_csv(corpus.package)).values) {
    cache.emplace(name, to_stored(value));
  }
  const std::string intact = encode_protected_map(cache);
  if (corpus.dice.one_in(4)) {
    std::string damaged = intact;
    mutate_bytes(damaged, corpus.dice);
    // A mutation can leave the bytes as they were, for instance by writing the same value over
    // one, so only a real change must be noticed.
    demand(damaged == intact || !decode_protected_map(damaged), "damage to a protected map went unnoticed");
    return false;
  }
  std::string content = intact.substr(0, intact.size() - sizeof(std::uint32_t));
  // If the two checksums differed, every mutation below would be refused for its checksum and the
  // decoder behind it never tried.
  demand(sealed(content) == intact, "the fuzzer's checksum is not the game's");
  mutate_bytes(content, corpus.dice);
  const std::optional<ValueMap> map = decode_protected_map(sealed(content));
  // Any map that decodes must also survive being encoded and decoded once more.
  demand(!map || decode_protected_map(encode_protected_map(*map)), "an accepted map cannot be saved again");
  return map.has_value();
}

bool try_date(Corpus& corpus) {
  const std::optional<WebDate> date = parse_web_date(corpus.mutated("Thu, 06 Dec 2001 10:49:15 GMT"));
  // Only the month has an upper limit here; the day and the year just must not be negative.
  demand(!date || (date->month >= 1 && date->month <= 12 && date->day >= 0 && date->year >= 0),
         "an accepted date is outside the calendar");
  return date.has_value();
}

// One row of the table below; the name also labels the parser's notes and counts in the journal.
struct Parser {
  std::string_view name;
  bool (*try_one)(Corpus&);
  int inputs;  ///< In a trial.
};

constexpr Parser parsers[]{{"level", try_level, 50},
                           {"skeleton", try_skeleton, 200},
                           {"csv", try_csv, 200},
                           {"protected_map", try_protected_map, 200},
                           {"date", try_date, 1000}};

void fuzz_trial(const Trial& trial) {
  Corpus corpus(packaged_data_directory(), trial.seed);
  for (const Parser& parser : parsers) {
    for (int input = 0; input < parser.inputs; ++input) {
      // Written before the attempt, so that after a crash the last note names the input that
      // caused it.
      trial.journal.note(fmt::format("{} input {}", parser.name, input));
      trial.journal.count(parser.try_one(corpus) ? "accepted" : "refused", parser.name);
    }
  }
}

}  // namespace

bool fuzz_parsers(const Round& round) {
  return run_round(round, fuzz_trial);
}

}  // namespace moss
