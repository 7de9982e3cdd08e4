/*
 * Keeps the pet's status and needs in a JSON file and lets time pass for them, including the time
 * when the game was closed. A load must come before any update or save, since PetState measures
 * elapsed time from the record it last loaded or saved. An update charges that time at the saved
 * status, then stamps and writes the current values. In the file the stamp is split into local
 * date parts and an offset.
 */
#include "pet_home/needs/char_state.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game.hpp"
#include "pet_home/needs/need_tuning.hpp"
#include "platform/time/calendar.hpp"

namespace moss {
namespace {

constexpr std::pair<std::string_view, int DateTime::*> date_keys[]{
    {"year", &DateTime::year}, {"month", &DateTime::month},   {"day", &DateTime::day},
    {"hour", &DateTime::hour}, {"minute", &DateTime::minute}, {"second", &DateTime::second}};
/// The date is local. With its distance from UTC, in seconds, it means the same moment after a change of time
/// zone or of daylight saving.
constexpr std::string_view utc_offset_key = "utc_offset";
/// No part of a date is larger, and the calendar's sums cannot overflow below it.
constexpr int largest_date_part = 9999;
constexpr double ms_per_second = 1000;
/// The most time that a clock set back may hold back. A clock further behind the stamp is one that was ahead,
/// and has been put right: the stamp follows it, so that the pet lives on while the game is closed.
constexpr Timestamp longest_time_given_back = 24 * 3600;

std::string file_of(int pet) {
  return "ds_map_char_data" + std::to_string(pet) + ".json";
}

// Yields nothing when a date part is missing, negative or above 9999. A record without an offset
// is read by the clock's own local rules.
std::optional<Timestamp> read_stamp(const ValueMap& map, const Clock& clock) {
  DateTime local;
  for (const auto& [key, part] : date_keys) {
    const std::optional<double> number = find_number(map, key);
    if (!number || *number < 0 || *number > largest_date_part) return std::nullopt;
    local.*part = to_int(*number);
  }
  const std::optional<double> offset = find_number(map, utc_offset_key);
  return offset ? from_utc(local) - to_int(*offset) : clock.from_local(local);
}

// An unknown number such as 12 becomes idle, so that a strange status does not cost the pet its
// needs.
CharStatus status_numbered(int number) {
  const bool known = number >= 0 && number <= static_cast<int>(CharStatus::toilet);
  return known ? static_cast<CharStatus>(number) : CharStatus::idle;
}

std::optional<CharState> read_state(const ValueMap& map, const Clock& clock) {
  const std::optional<Timestamp> stamp = read_stamp(map, clock);
  const std::optional<double> status = find_number(map, "status");
  if (!stamp || !status) return std::nullopt;
  CharState state{*stamp, status_numbered(to_int(*status)), {}};
  for (const NeedKind need : all_needs) {
    const std::optional<double> value = find_number(map, need_key(need));
    if (!value) return std::nullopt;
    state.needs[need] = *value;
  }
  return state;
}

}  // namespace

std::optional<CharState> find_char_state(Game& game, int pet) {
  Storage& storage = game.platform.storage;
  const std::optional<ValueMap> map = storage.load_map(file_of(pet));
  if (!map) return std::nullopt;
  const std::optional<CharState> state = read_state(*map, game.platform.clock);
  // The file is set aside here because load_char_state goes on to write a fresh record under the
  // same name.
  if (!state) storage.keep_damaged(file_of(pet));
  return state;
}

CharState load_char_state(Game& game, int pet) {
  if (const std::optional<CharState> state = find_char_state(game, pet)) return *state;
  const CharState fresh{game.platform.clock.now(), CharStatus::idle, {}};
  save_char_state(game, fresh, pet);
  return fresh;
}

void save_char_state(Game& game, const CharState& state, int pet) {
  const DateTime local = game.platform.clock.to_local(state.stamp);
  ValueMap map;
  for (const auto& [key, part] : date_keys) map.emplace(key, static_cast<double>(local.*part));
  // At 14:00 local and 12:00 UTC this stores 7200, which read_stamp takes off again to get the
  // same stamp.
  map.emplace(utc_offset_key, static_cast<double>(from_utc(local) - state.stamp));
  map.emplace("status", static_cast<double>(state.status));
  for (const NeedKind need : all_needs) map.emplace(need_key(need), state.needs[need]);
  game.platform.storage.save_map(file_of(pet), map);
}

void PetState::char_map_data_load(Game& game, int pet) {
  saved_ = load_char_state(game, pet);
  stamped_at_ms_ = game.platform.clock.running_ms();
  status = saved_.status;
  needs = saved_.needs;
}

void PetState::char_map_data_save(Game& game, int pet) {
  save_stamped(game, stamp_for_now(game.platform.clock), pet);
}

void PetState::char_map_data_update(Game& game, int pet) {
  const Timestamp now = stamp_for_now(game.platform.clock);
  if (is_tutor_compl(game)) {
    // This time was spent under the status saved last, whatever has been set since. A clock far
    // behind the stamp gives a negative difference, which counts as no time.
    const auto elapsed = static_cast<double>(std::max<Timestamp>(now - saved_.stamp, 0));
    needs = needs_after(needs, saved_.status, elapsed, need_rates(game));
  }
  // The stamp moves on during the tutorial too, so that its time is not charged afterwards.
  save_stamped(game, now, pet);
}

Timestamp PetState::stamp_for_now(const Clock& clock) {
  const Timestamp wall = clock.now();
  const double running_ms = clock.running_ms();
  if (wall >= saved_.stamp || saved_.stamp - wall > longest_time_given_back) {
    stamped_at_ms_ = running_ms;
    return wall;
  }
  // Only whole seconds move the stamp, and the rest waits for the next call. With 2500 ms passed
  // since a stamp of 10000, it becomes 10002 and 500 ms stay to be counted.
  const auto passed = static_cast<Timestamp>((running_ms - stamped_at_ms_) / ms_per_second);
  stamped_at_ms_ += static_cast<double>(passed) * ms_per_second;
  return saved_.stamp + passed;
}

void PetState::save_stamped(Game& game, Timestamp stamp, int pet) {
  const CharState current{stamp, status, needs};
  // The new record is kept first and then compared with the old one, so steps within the same
  // second that change nothing write no file.
  if (std::exchange(saved_, current) != current) save_char_state(game, current, pet);
}

}  // namespace moss
