/*
 * Checks what the game keeps between runs and how it reads its tables: the player's settings,
 * saved structures, CSV and tuning values, and the text of analytics events. The stored data is
 * tested by a cycle of changing it, quitting and launching again on the same storage, often with a
 * look into the files themselves. Damaged or impossible input is fed in to see what takes its
 * place.
 */
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "core/analytics/send_event.hpp"
#include "core/data/csv.hpp"
#include "core/data/struct_file.hpp"
#include "core/data/tuning.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using UserData = GameTest;

TEST_F(UserData, AFirstRunGetsTheDefaultsAndLaterRunsKeepWhatWasStored) {
  launch_bare();
  EXPECT_EQ(stored("run"), 1);
  EXPECT_EQ(stored("food_banana"), 3);
  EXPECT_EQ(stored("food_pizza"), 0);
  const auto pictures = [&] {
    return std::set{stored_text("house_pic_name_1"), stored_text("house_pic_name_2"),
                    stored_text("house_pic_name_3")};
  };
  const auto first_pictures = pictures();
  // The set drops duplicates, so a size of 3 means that all three pictures differ.
  EXPECT_EQ(first_pictures.size(), 3);

  // A stored 0 is a value and must not be filled up to the default of 3 again, while the session
  // counter and the dirt start value are cleared by the next launch.
  ud_set(game(), "food_banana", 0);
  ud_set(game(), "reward_cnt_session", 4);
  ud_set(game(), "dirt_start_val", 1500);
  ud_set(game(), "ver", "1.0.0");
  quit();
  // Another seed would draw other pictures, so finding the same ones shows that they were read and
  // not drawn again.
  ++options.seed;
  launch_bare();
  EXPECT_EQ(stored("run"), 2);
  EXPECT_EQ(stored("food_banana"), 0);
  EXPECT_EQ(stored("reward_cnt_session"), 0);
  EXPECT_EQ(stored("dirt_start_val"), 0);
  EXPECT_EQ(pictures(), first_pictures);
  EXPECT_EQ(get_vers_anl_str(game()), "reinst_1.4.2+all_sessions_");
}

TEST_F(UserData, FlagsAreKeysAndReadingTheActionCounterCounts) {
  launch_bare();
  ud_set(game(), "flag", 0);
  // Only the key's presence counts, so a flag stored as 0 is set, and clearing it removes the key.
  EXPECT_TRUE(ud_get_bol(game(), "flag"));
  ud_set_bol(game(), "flag", false);
  EXPECT_FALSE(ud_get(game(), "flag"));

  // Each read adds one to the stored count and returns the sum. Once the key is deleted, a read
  // returns the default as it is, 7, and stores nothing.
  for (const double expected : {1, 2, 3}) EXPECT_EQ(ud_get(game(), "ev_actions_num", 0), expected);
  EXPECT_EQ(find_number(*storage().load_map("setting.json"), "ev_actions_num"), 3);
  ud_del(game(), "ev_actions_num");
  EXPECT_EQ(ud_get(game(), "ev_actions_num", 7), 7);
  EXPECT_FALSE(stored("ev_actions_num"));
}

TEST_F(UserData, AnImpossibleNumberOfCoinsIsNoneAndSwallowsNoEarnings) {
  launch_bare();
  // Adding must start from the corrected 0: infinity + 3 would stay infinite, and -5 + 3 would
  // still be no coins.
  for (const double coins : {-5.0, -HUGE_VAL, HUGE_VAL, std::nan("")}) {
    ud_set(game(), "coins", coins);
    EXPECT_EQ(stored_coins(game()), 0) << coins;
    EXPECT_EQ(ud_add(game(), "coins", 3), 3) << coins;
  }
}

TEST_F(UserData, WhatWaitsForTheNextChangeIsWrittenWhenTheGameGoesOutOfSight) {
  launch_bare();
  game().setting.set_unsaved("tickets", 4.0);
  // The change is in memory only; going away is what writes it to the file.
  EXPECT_FALSE(find_number(*storage().load_map("setting.json"), "tickets"));
  host().device().set_away(true);
  EXPECT_EQ(find_number(*storage().load_map("setting.json"), "tickets"), 4);
}

TEST_F(UserData, DamagedFilesAreKeptBeforeStartingAfresh) {
  storage_folder().write("setting.json", "scribbles");
  storage_folder().write("rooms.map", "{\"cut\":");
  launch_bare();
  EXPECT_EQ(stored("run"), 1);
  EXPECT_EQ(storage().read("setting.json.damaged"), "scribbles");

  // The cut file is moved aside by the failed load, which leaves its name free for the save that
  // follows.
  EXPECT_FALSE(load_struct(game(), "rooms.map"));
  EXPECT_TRUE(storage().exists("rooms.map.damaged"));
  save_struct(game(), {{"rooms", {1, 2}}}, "rooms.map");
  EXPECT_EQ(load_struct(game(), "rooms.map")->dump(), R"({"rooms":[1,2]})");
}

TEST_F(UserData, TheDeviceChoosesTheLanguageOnlyOnce) {
  struct Case {
    const char *stored, *device, *language, *sound;
  };
  // "XX" stands for no choice yet, so the device decides, with English where its language is not
  // offered. A stored choice beats the device, and a stored language that is not offered also
  // becomes English.
  for (const Case& c : {Case{"XX", "de", "de", "Ton"}, Case{"de", "fr", "de", "Ton"},
                        Case{"XX", "it", "en", "Sound"}, Case{"it", "tr", "en", "Sound"}}) {
    set_stored("lang", Value(c.stored));
    options.language = c.device;
    launch_bare();
    EXPECT_EQ(stored_text("lang"), c.language);
    EXPECT_EQ(game().lk.sound, c.sound);
    quit();
  }
}

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
  // The literal is split after the byte order mark because a hex escape takes in every hex digit
  // that follows, and "a" is one. Blank lines give no row, a doubled quote gives one quote, and a
  // comma at the end of a line gives an empty last field.
  EXPECT_THAT(parse_csv("\xEF\xBB\xBF"
                        "a,1\r\n\r\n\"b, \"\"c\"\"\",\"2\n3\",\nlast"),
              ElementsAre(CsvRow{"a", "1"}, CsvRow{"b, \"c\"", "2\n3", ""}, CsvRow{"last"}));
}

TEST(TuningCsv, KeepsSoundRowsAndListsMalformedOnes) {
  // A start value needs a range with both ends and other names need a plain number, so "b,1<2" and
  // "toilet_start_val,5" are both malformed. The heading and the row without a value are passed
  // over silently, and a third column is ignored.
  const TuningCsv csv = read_tuning_csv(
      "hunger_max the limit,1\nNAME,VALUE\nempty,\nhunger_max,5000,ignored\ndirt_start_val,500<900\n"
      "a,many\nb,1<2\n c,1\ntoilet_start_val,5\nhunger_start_val,<5\nd,nan");
  EXPECT_THAT(csv.values, ElementsAre(testing::Key("dirt_start_val"), testing::Key("hunger_max")));
  EXPECT_EQ(std::get<double>(csv.values.at("hunger_max")), 5000);
  EXPECT_EQ(std::get<Range>(csv.values.at("dirt_start_val")).high, 900);
  EXPECT_THAT(csv.malformed,
              ElementsAre("a,many", "b,1<2", " c,1", "toilet_start_val,5", "hunger_start_val,<5", "d,nan"));
}

using Tuning = GameTest;

TEST_F(Tuning, ThePackagedTableBeatsTheCacheWhichKeepsTheRest) {
  options.date = {2026, 3, 7, 9, 5, 0};
  launch_bare();
  // Written between two launches, as only the second one reads it. Names in the packaged table
  // ignore these values: apple_cost is 3, not 99.
  storage().save_map("ds_map_obj_sv.json", {{"apple_cost", 99.0}, {"extra", 4.0}, {"dirt_start_val", "1<2"}});
  quit();
  launch_bare();

  EXPECT_EQ(sv_get(game(), "apple_cost"), 3);
  EXPECT_EQ(sv_get(game(), "extra"), 4);
  EXPECT_EQ(stored_text("sv_upd_data"), "[ 03-07-09:05 ]");

  const double first = sv_get(game(), "dirt_start_val");
  const double second = sv_get(game(), "dirt_start_val");
  // Each read of a range draws a new number, here from 1000 to 2000, and stores it, so the stored
  // value is that of the last read.
  EXPECT_NE(first, second);
  EXPECT_THAT(second, testing::DoubleNear(1500, 500));
  EXPECT_EQ(stored("dirt_start_val"), second);
}

TEST(Analytics, ValuesFoldIntoValidNestedJson) {
  using Values = std::vector<std::string>;
  EXPECT_FALSE(event_parameters({}));
  EXPECT_EQ(event_parameters(Values{"A"}), R"({"A":""})");
  EXPECT_EQ(event_parameters(Values{"A", "B"}), R"({"A":"B"})");
  // Every value but the last becomes a key around the rest; a lone value gets an empty text, and
  // no values give no parameters.
  EXPECT_EQ(event_parameters(Values{"A", "B", "C", "D", "é"}), R"({"A":{"B":{"C":{"D":"é"}}}})");
  EXPECT_EQ(event_parameters(Values{"say \"hi\"", "\\\n"}), R"({"say \"hi\"":"\\\n"})");
}

TEST(LogOverlay, ShowsTheNewestEntriesButNeverTheFirst) {
  LogOverlay log("#");
  log.add("unheard");
  log.enabled = true;
  log.add("one");
  log.add("two");
  EXPECT_EQ(log.text(3, 0), "# two #\n# one #\n# START #");
  // Skipping 2 passes over "two" and "one". Asking for 19 gives just what is left, and what was
  // added before enabling does not appear.
  EXPECT_EQ(log.text(19, 2), "# START #\n#  #");
}

}  // namespace
}  // namespace moss
