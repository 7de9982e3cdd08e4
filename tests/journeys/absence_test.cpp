#include "pet_home/house_fixture.hpp"

namespace moss {
namespace {

using Absence = HouseTest;

TEST_F(Absence, NeedsGrowWhileTheGameIsClosedUntilThePetWantsEverything) {
  enter_house();
  come_back_after(100);
  EXPECT_EQ(pet().needs,
            (Needs{.hunger = 900, .toilet = 1000, .dirt = 800, .tiredness = 400, .boredom = 4000}));
  EXPECT_FALSE(pet().want);

  pass_time(30 * 24 * 3600);
  launch_in(rm_house);
  EXPECT_EQ(pet().needs, (Needs{full, full, full, full, full}));
  EXPECT_EQ(pet().want, NeedKind::hunger);
}

// The browser's time_t is of 32 bits, and ends in January 2038; the game's own time goes on.
TEST_F(Absence, NeedsGrowAfter2038) {
  for (const DateTime date : {DateTime{2038, 1, 19, 3, 14, 0}, DateTime{2107, 3, 1, 12, 0, 0}}) {
    options.date = date;
    enter_house();
    come_back_after(100);
    EXPECT_EQ(pet().needs,
              (Needs{.hunger = 900, .toilet = 1000, .dirt = 800, .tiredness = 400, .boredom = 4000}))
        << date.year;
    quit();
  }
}

}  // namespace
}  // namespace moss
