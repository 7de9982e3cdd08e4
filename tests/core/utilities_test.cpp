/*
 * Checks small helpers for texts, numbers, random draws and placing objects, largely at the ends
 * of their ranges. The random draws leave only one possible answer, so the seed does not matter.
 */
#include "core/util/utilities.hpp"

#include "core/game_object.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

TEST(Utilities, TextsSplitAndReadLeniently) {
  EXPECT_THAT(str_split("-a--bc-", '-'), ElementsAre("a", "bc"));
  EXPECT_THAT(str_split("--", '-'), testing::IsEmpty());
  for (const auto& [text, number] :
       {std::pair{"12abc3", 123.0}, {"", 0}, {"x-+4.5kg", -4.5}, {"e-7", 7}, {"2e2", 200}}) {
    EXPECT_EQ(safe_real(text), number) << text;
  }
}

TEST(Utilities, NumbersAtTheirEdges) {
  // The upper end belongs to the range, so 0 to 9 has ten values and -10 is one full turn back to
  // 0.
  EXPECT_THAT((std::array{wrap(10, 9), wrap(-1, 9), wrap(-10, 9)}), ElementsAre(0, 9, 0));
  EXPECT_THAT((std::array{lecf(2, 6, 1), lecf(2, 6, 3), lecf(2, 6, 9)}), ElementsAre(0, 0.25, 1));
  // With the ends reversed there is no slope between them: 4 gives 0, not a half.
  EXPECT_THAT((std::array{lecf(6, 2, 9), lecf(6, 2, 1), lecf(6, 2, 4)}), ElementsAre(1, 0, 0));
  // Starting at 90 with a size of 10 it just touches 100, which counts.
  EXPECT_TRUE(is_sprite_in_range(90, 10, 100, 200));
  EXPECT_FALSE(is_sprite_in_range(201, 10, 100, 200));
  EXPECT_THAT(array_remVals(array_to_list(std::array{1, 2, 3, 2}), 2, 3), ElementsAre(1));

  Random random(1);
  EXPECT_EQ(irandom_ex(random, 3, 0, 1, 3), 2);
  EXPECT_THAT(irandom_arr(random, 5, 8, 4), testing::UnorderedElementsAre(5, 6, 7, 8));
}

using Placing = GameTest;

TEST_F(Placing, LooksOnlyAtWhatIsThere) {
  launch_bare();
  instance_create<GameObject>(game(), {0, 0}, -100).visible = false;
  auto& tile = instance_create<GameObject>(game(), {10, 10}, -5);
  tile.mask = Rect::around({0, 0}, {2, 2});
  EXPECT_EQ(get_min_depth(game()), -5);
  // The first cell is taken, and the search goes down a column before it goes right: 10 + 30 = 40.
  EXPECT_EQ(place_btn_grid<GameObject>(game(), {10, 10}, {20, 30}, 2, 2), Vec2(10, 40));
  EXPECT_FALSE(place_btn_grid<GameObject>(game(), {10, 10}, {20, 30}, 1, 1));
}

}  // namespace
}  // namespace moss
