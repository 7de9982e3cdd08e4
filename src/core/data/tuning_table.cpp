/*
 * Defines the built-in tuning values and converts between their typed form, CSV cells and the
 * cache. The name decides the type throughout: a start value name takes a range written with '<',
 * any other name a single number. read_tuning_csv runs each row through parse_tuning_value and
 * sorts it into values or malformed rows, while to_stored writes a value in a form that
 * parse_tuning_value reads again.
 */
#include "core/data/tuning_table.hpp"

#include "core/data/csv.hpp"

namespace moss {

// Every entry is written as a double, with its .0, because the variant refuses an int as a
// narrowing conversion. If a name were listed twice, the map would keep the first entry. The rates
// are to be read against the maximum: at a steady 9 a second, hunger needs (10000 - 1000) / 9 =
// 1000 seconds from the lowest start value to its limit, and a reward of -10000 undoes a full need
// in one change.
TuningTable default_tuning() {
  // One range serves all the needs: a tenth to a fifth of their maximum of 10000.
  constexpr Range start{1000, 2000};
  // clang-format off
  return {
      // Needs. Rates are changes a second; a reward is one change.
      {"hunger_max", 10000.0}, {"hunger_start_val", start},
      {"hunger_modr_idle", 9.0}, {"hunger_modr_action", 15.0}, {"hunger_modr_play", 25.0},
      {"hunger_modr_reward", -10000.0},

      {"tiredness_max", 10000.0}, {"tiredness_start_val", start}, {"tiredness_not_enough", 0.0},
      {"tiredness_modr_idle", 4.0}, {"tiredness_modr_action", 8.0}, {"tiredness_modr_play", 16.0},
      {"tiredness_modr_nap", -50.0}, {"tiredness_modr_reward", -10000.0},

      {"dirt_max", 10000.0}, {"dirt_start_val", start}, {"dirt_not_enough", 0.0},
      {"dirt_modr_idle", 8.0}, {"dirt_modr_action", 10.0}, {"dirt_modr_play", 16.0},
      {"dirt_modr_nap", -166.0}, {"dirt_modr_reward", -10000.0},

      {"toilet_max", 10000.0}, {"toilet_start_val", start}, {"toilet_not_enough", 0.0},
      {"toilet_modr_idle", 10.0}, {"toilet_modr_action", 16.0}, {"toilet_modr_play", 11.0},
      {"toilet_modr_nap", -166.0}, {"toilet_modr_reward", -10000.0},

      {"boredom_max", 10000.0}, {"boredom_start_val", start}, {"boredom_not_enough", 0.0},
      {"boredom_modr_idle", 40.0}, {"boredom_modr_action", 24.0}, {"boredom_modr_nap_toy", -150.0},
      {"boredom_modr_nap_mini_game", 2.0}, {"boredom_modr_race", -5000.0}, {"boredom_modr_reward", -10000.0},

      // Coins.
      {"sleep_prize", 7.0}, {"wash_prize", 4.0}, {"toilet_prize", 4.0}, {"boredom_prize", 10.0},
      {"daily_coins_count", 10.0}, {"daily_food_count", 1.0}, {"coins", 15.0},

      // Foods: the price, and the hunger that one portion takes away.
      {"apple_cost", 3.0},      {"hunger_apple", 1670.0},
      {"banana_cost", 3.0},     {"hunger_banana", 1670.0},
      {"cookie_cost", 4.0},     {"hunger_cookie", 1670.0},
      {"kiwi_cost", 5.0},       {"hunger_kiwi", 2500.0},
      {"juice_cost", 6.0},      {"hunger_juice", 2500.0},
      {"cupcake_cost", 8.0},    {"hunger_cupcake", 2500.0},
      {"sandwich_cost", 10.0},  {"hunger_sandwich", 3350.0},
      {"breakfast_cost", 12.0}, {"hunger_breakfast", 3350.0},
      {"ice_cream_cost", 15.0}, {"hunger_ice_cream", 3350.0},
      {"pizza_cost", 16.0},     {"hunger_pizza", 5000.0},
      {"cake_cost", 18.0},      {"hunger_cake", 5000.0},
      {"pancakes_cost", 20.0},  {"hunger_pancakes", 5000.0},

      // The tutorial, in seconds.
      {"hunger_1_timer_first_help", 1.0}, {"hunger_1_timer_repeat_help", 7.0},
      {"hunger_2_timer_first_help", 1.0}, {"hunger_2_timer_repeat_help", 7.0},
      {"toilet_timer_first_help", 1.0},   {"toilet_timer_repeat_help", 7.0},
      {"skate_timer_first_help", 1.0},    {"skate_timer_repeat_help", 7.0},
      {"wash_timer_first_help", 1.0},     {"wash_timer_repeat_help", 7.0},
      {"sleep_timer_first_help", 1.0},    {"sleep_timer_repeat_help", 7.0},
      {"timer_start_toilet_tutor", 0.0},  {"toilet_tutor_process_time", 3.0},
      {"timer_start_skate_tutor", 2.0},   {"skate_tutor_process_time", 5.0},
      {"timer_start_wash_tutor", 2.0},    {"wash_tutor_process_time", 4.0},
      {"timer_start_sleep_tutor", 2.0},   {"sleep_tutor_process_time", 5.0},

      // The house camera.
      {"camera_speed_modifier", 15.0}, {"camera_smooth", 0.15}, {"camera_time_trig", 10.0},
      {"camera_timer_md_max", 10.0}, {"camera_flik_mod", 10.0},
  };
  // clang-format on
}

// For "hunger_start_val" and "1000<2000" the divider is at 4, so the low bound is read from "1000"
// and the high bound from "2000". A lone "15" under that name has no divider and gives none, as
// does a range with one unreadable side.
std::optional<TuningValue> parse_tuning_value(std::string_view name, std::string_view text) {
  if (!is_start_value_name(name)) return parse_number(text);

  const std::size_t divider = text.find('<');
  if (divider == std::string_view::npos) return std::nullopt;
  const std::optional<double> low = parse_number(text.substr(0, divider));
  const std::optional<double> high = parse_number(text.substr(divider + 1));
  if (!low || !high) return std::nullopt;
  return Range{*low, *high};
}

Value to_stored(const TuningValue& value) {
  // The '<' has to match the divider in parse_tuning_value, or cached ranges could not be read
  // back.
  if (const auto* range = std::get_if<Range>(&value)) return to_text(range->low) + "<" + to_text(range->high);
  return std::get<double>(value);
}

TuningCsv read_tuning_csv(std::string_view text) {
  TuningCsv csv;
  for (const CsvRow& row : parse_csv(text)) {
    // Only the part before the first space is the name, so a cell "hunger_max per pet" sets
    // "hunger_max". Every row must have at least one cell, as this comes before the size check.
    const std::string name = row[0].substr(0, row[0].find(' '));
    // Headings and rows without a value are normal in the sheet, so they are skipped without being
    // counted as malformed.
    if (row.size() < 2 || row[1].empty() || name == "NAME" || row[1] == "VALUE") continue;

    const std::optional<TuningValue> value = parse_tuning_value(name, row[1]);
    if (value && !name.empty()) {
      // When a name occurs in several rows, the last valid one wins.
      csv.values.insert_or_assign(name, *value);
    } else {
      // Keeps the uncut cells, so that the log shows the row as it was written. A row lands here
      // when its value is of the wrong kind or its name is empty, for example because the cell
      // begins with a space.
      csv.malformed.push_back(row[0] + "," + row[1]);
    }
  }
  return csv;
}

}  // namespace moss
