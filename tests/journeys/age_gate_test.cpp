/*
 * Plays a first start through the age gate on both phone systems, from moving the list of years by
 * hand to the hatching room, then restarts to see that the gate does not come back.
 */
#include "support/age_gate_test.hpp"

namespace moss {
namespace {

class FirstStartOnAPhone : public AgeGateTest, public testing::WithParamInterface<Os> {};

TEST_P(FirstStartOnAPhone, AGrownUpDragsFlingsAndTapsToTheirYearBeforeTheEgg) {
  options.os = GetParam();
  launch_to_gate();
  EXPECT_FALSE(game().globals.anal_egg_bulo);
  open_list();

  // A drag that stops before the finger lifts leaves the list on the nearest row.
  touch_down(row_below);
  touch_move(centre);
  step();
  touch_up();
  let_list_rest();
  EXPECT_EQ(list().centred_row(), 16);

  // The same path without a pause before the lift is a fling: the list runs on from row 16 to row
  // 36.
  drag(row_below, centre, 2);
  let_list_rest();
  EXPECT_EQ(list().centred_row(), 36);

  tap(row_above);
  let_list_rest();
  tap(ok());
  EXPECT_EQ(chosen_age(), 34);
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());

  tap(the<AgeInputConfirm>());
  tap(the<AgeInputConfirm>());  // Within the dip, so it counts for nothing.
  wait_for_room(rm_hatching);
  EXPECT_FALSE(game().audio.is_paused());
  // Each event appears once, so the second tap on the confirm button has reported nothing.
  EXPECT_EQ(take_events("ads_counter age_gate"),
            (Texts{"ads_counter age_gate age_request", "ads_counter age_gate age_input 34",
                   "ads_counter age_gate adult true"}));

  restart();
  wait_for_room(rm_hatching);
  EXPECT_EQ(take_events("age_gate"), Texts{});
}

// Test names may hold only letters, digits and underscores, so each system gets a plain word.
INSTANTIATE_TEST_SUITE_P(BothSystems, FirstStartOnAPhone, testing::Values(Os::android, Os::ios),
                         [](const auto& run) { return run.param == Os::ios ? "ios" : "android"; });

}  // namespace
}  // namespace moss
