/*
 * Layers the tuning values and serves them by name. On creation the cache goes over the code's
 * defaults and the packaged CSV over both; a finished download later passes through the same
 * take_in and wins over all of them. Each CSV value goes into the live table and into the cached
 * map, which is saved for the next run. Reads look up the first Sv in the world and report what
 * they can't find as a missing asset.
 */
#include "core/data/tuning.hpp"

#include <fmt/core.h>

#include "core/analytics/debug_log.hpp"
#include "core/rooms/room_change.hpp"

namespace moss {
namespace {

constexpr std::string_view packaged_csv = "com-tovelo-pocketmoss_config_csv.csv";
constexpr std::string_view downloaded_csv = "sv.csv";
constexpr std::string_view cache_file = "ds_map_obj_sv.json";

template <class Kind>
const Kind* find_tuning(Game& game, std::string_view name) {
  const Sv* sv = game.world.first<Sv>();
  // get_if accepts null, so an undefined name and a value of the other kind both end up as
  // missing.
  const Kind* value = sv ? std::get_if<Kind>(sv->find(name)) : nullptr;
  if (!value) game.missing_assets.insert("tuning value " + std::string(name));
  return value;
}

}  // namespace

void Sv::on_create() {
  persistent = true;
  // The cache has to come before the package: later layers overwrite earlier ones.
  load_cache();
  take_in(game().platform.package.read(packaged_csv));
}

void Sv::load_cache() {
  Storage& storage = game().platform.storage;
  map_obj_sv = storage.load_map(cache_file).value_or(ValueMap{});
  // Writing it straight back creates the file when there was none.
  storage.save_map(cache_file, map_obj_sv);

  std::string loaded;
  for (const auto& [name, value] : map_obj_sv) {
    loaded += " " + name + "=" + to_text(value);
    // The needs' start ranges do not survive a restart.
    if (is_start_value_name(name) && values_.contains(name)) continue;
    // The cache is parsed through its text form, so a range stored as "low<high" and a plain
    // number take the same path as a CSV cell. Text that doesn't parse leaves the earlier value
    // standing.
    if (const auto parsed = parse_tuning_value(name, to_text(value))) values_.insert_or_assign(name, *parsed);
  }
  sd(game(), "Cached tuning values:" + loaded);
}

void Sv::take_in(const std::optional<std::string>& csv) {
  stamp_tuning_update(game());
  ++updates_;
  if (!csv) return;

  const TuningCsv rows = read_tuning_csv(*csv);
  for (const std::string& row : rows.malformed) dlog(game(), "Skipped a malformed tuning row: " + row);
  for (const auto& [name, value] : rows.values) {
    values_.insert_or_assign(name, value);
    // Merged into the old cache, not replacing it, so names that this CSV leaves out keep their
    // cached values.
    map_obj_sv.insert_or_assign(name, to_stored(value));
  }
  game().platform.storage.save_map(cache_file, map_obj_sv);
}

const TuningValue* Sv::find(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second;
}

void Sv::download() {
  const Platform& platform = game().platform;
  download_ = platform.web.download(platform.settings.tuning_csv, downloaded_csv);
}

void Sv::on_message(const Message& message) {
  // Passes only the message with this download's id and status 0; before any download has been
  // started, none passes.
  if (!download_ || message.number("id") != *download_ || message.number("status") != 0) return;
  take_in(game().platform.storage.read(downloaded_csv));
}

void Sv::on_key_press(Key key) {
  if (game().is_desktop() && key == Key::d) room_goto_ext(game(), rm_test_room, TransitionMode::cross_fade);
}

void Sv::on_draw_gui(Renderer& renderer) {
  for (LogOverlay* overlay : {&log_anal, &log_snd}) overlay->draw(renderer, game().platform.input);
}

double sv_get(Game& game, std::string_view name) {
  // "hunger_start_val" is cut to "hunger"; char_new_start_val then puts the ending back to find
  // the range.
  if (is_start_value_name(name)) return char_new_start_val(game, name.substr(0, name.rfind("_start_val")));
  const auto* number = find_tuning<double>(game, name);
  return number ? *number : 0;
}

double char_new_start_val(Game& game, std::string_view need) {
  const std::string name = std::string(need) + "_start_val";
  const auto* range = find_tuning<Range>(game, name);
  // Without a range the user data keeps its previous start value.
  if (!range) return 0;
  const double value = game.random.real(range->low, range->high);
  ud_set(game, name, value);
  return value;
}

void stamp_tuning_update(Game& game) {
  const DateTime now = game.platform.clock.local_now();
  // 6 March, 09:05 gives "[ 03-06-09:05 ]".
  ud_set(game, "sv_upd_data",
         fmt::format("[ {:02}-{:02}-{:02}:{:02} ]", now.month, now.day, now.hour, now.minute));
}

}  // namespace moss
