/*
 * Checks how a date is read from a web reply's header and how the daily gift depends on it. The
 * gift is stored at the start and shown afterwards by dialogs in the menu, so the tests compare
 * stored values separately from what is on screen. A stored key for each server day keeps a gift
 * from being given twice.
 */
#include "services/app/daily_gift.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/effects/coin_bar.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

namespace moss {
namespace {

TEST(WebDates, AreReadOnlyFromWellFormedHeaders) {
  EXPECT_EQ(parse_web_date("Thu, 06 Dec 2001 10:49:15 GMT"), (WebDate{6, 12, 2001}));
  // Nothing has to stand before the comma or after the year, and the day may have one digit.
  EXPECT_EQ(parse_web_date(",1 Jan 2001"), (WebDate{1, 1, 2001}));
  // Month names are matched by case, exactly one space follows the comma, and a year too large for
  // its number type is refused, not wrapped.
  for (const char* text :
       {"", ",", ", ", "06 Dec 2001", "Thu, 06", "Thu, 06 Dec", "Thu, 06 Dec ", "Thu, 06 dec 2001",
        "Thu,  06 Dec 2001", "Thu, -6 Dec 2001", "Thu, 6x Dec 2001", "Thu, 06 Dec 99999999999"}) {
    EXPECT_FALSE(parse_web_date(text)) << text;
  }
}

TEST(WebDates, ChristmasLastsFromDecemberToTheSeventhOfJanuary) {
  EXPECT_FALSE(is_christmas_season({30, 11, 2001}));
  EXPECT_TRUE(is_christmas_season({1, 12, 2001}));
  EXPECT_TRUE(is_christmas_season({7, 1, 2002}));
  EXPECT_FALSE(is_christmas_season({8, 1, 2002}));
}

class Gift : public GameTest {
 public:
  Gift() { gift_taken = false; }

  double coins_after_a_start() {
    quit();
    launch_in(rm_menu);
    return stored("coins").value();
  }
};

TEST_F(Gift, IsStoredAtOnceAndThenShownInTheMenuInTwoSteps) {
  // With every food at 0, the one given as today's gift must end at exactly 1.
  for (const std::string_view food : food_array) set_stored(food_key(food), 0);
  EXPECT_EQ(coins_after_a_start(), 10);
  EXPECT_EQ(stored(food_key(game().globals.daily_food_name)), 1);
  EXPECT_EQ(stored("daily_15_6_2026"), 1);
  EXPECT_TRUE(is_dialog_open(game(), "daily_gift_coins"));

  // The tap moves on from coins to food. The stored coins stay at 10 to the end, because the
  // dialogs only show what was already given.
  tap(screen_centre);
  EXPECT_EQ(the<CoinBarGive>().coins, 0);
  EXPECT_EQ(the<Dlg>().name, "daily_gift_food");
  step(seconds(3));
  EXPECT_EQ(count<Dlg>(), 0);
  the<FlyItemsController>([](const FlyItemsController& flight) { return flight.request.item_count == 1; });
  EXPECT_EQ(stored("coins"), 10);
}

TEST_F(Gift, ComesOnceForEachServerDayAndNeverOffline) {
  EXPECT_EQ(coins_after_a_start(), 10);
  EXPECT_EQ(coins_after_a_start(), 10);
  pass_time(24 * 60 * 60);
  // A new day has begun, but without a network its date is unknown and no gift is given. The same
  // day online then brings the coins to 20.
  options.offline = true;
  EXPECT_EQ(coins_after_a_start(), 10);
  EXPECT_THAT(take_log(), testing::Contains("Daily date get error!"));
  options.offline = false;
  EXPECT_EQ(coins_after_a_start(), 20);
}

TEST_F(Gift, WaitsWhileADialogIsOpen) {
  set_stored("viluplenie", 1);
  launch();
  step_until([&] { return room() == rm_menu; });
  ins_dlg(game(), "no_inet");
  step(seconds(2));
  // The gift itself waits, not just its dialog: no coins are stored while another dialog is open.
  EXPECT_EQ(stored("coins"), 0);
  close_dlg(game());
  step(10);
  EXPECT_TRUE(is_dialog_open(game(), "daily_gift_coins"));
}

TEST_F(Gift, FollowsTheServersCalendarAndNotTheDevices) {
  // The date is taken from the header even of a 404 reply. It lies in the Christmas season, while
  // the device's clock stands in June 2026.
  const LoopbackServer server({{"/", http_reply(404, "", "date: Mon, 01 Jan 2001 00:00:01 GMT\r\n")}});
  options.real_web = true;
  options.settings.web_date = server.address("/");
  launch_in(rm_menu);
  step_until([&] { return game().globals.xmas; }, 1'000'000);  // Steps take no real time; the request does.
  go_to(rm_menu);
  EXPECT_EQ(stored("daily_1_1_2001"), 1);
  // The server ends with the test body but the fixture's game would outlive it, so the run is
  // ended first.
  quit();
}

}  // namespace
}  // namespace moss
