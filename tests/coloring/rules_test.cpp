/*
 * Checks the calculations behind painting without launching a game: naming regions, counting and
 * picking them, finding a spot for the hint, timing the effects and walking the picture list. The
 * functions get small hand-made inputs. PaintEffects is the one with a course in time, so its
 * tests advance it step by step.
 */
#include <gtest/gtest.h>

#include "coloring/hint/scan.hpp"
#include "coloring/picture/paint_effects.hpp"
#include "coloring/screen/coloring_control.hpp"

namespace moss {
namespace {

// The number must follow "slot" directly or after one underscore, and lie within 0 to 127. The
// last case is 2^32 + 1, which would pass for region 1 if it wrapped round in 32 bits.
TEST(Regions, AreReadFromSlotNames) {
  const std::pair<std::string_view, std::optional<int>> cases[]{
      {"slot12", 12},     {"slot_12", 12},  {"slot12_fur_7", 12},  {"slot_12_3", 12},
      {"slot0", 0},       {"slot127", 127}, {"slot128", {}},       {"slot", {}},
      {"slot_fur_7", {}}, {"lines_7", {}},  {"slot4294967297", {}}};
  for (const auto& [name, region] : cases) EXPECT_EQ(region_of_slot(name), region) << name;
}

TEST(Regions, OnlyOpaqueIdColoursAreCounted) {
  // Five pixels of four bytes. The first and the last count for region 3. The others fail by an
  // alpha of 254, a blue of 1, and a region number of 128.
  const Image image{{5, 1},
                    {3, 255, 0, 255, 3, 255, 0, 254, 3, 255, 1, 255, 128, 255, 0, 255, 3, 255, 0, 255}};
  EXPECT_EQ(count_region_pixels(image), (PixelCounts{0, 0, 0, 2}));
}

TEST(Regions, TheLargestShareOfItsOwnAreaWins) {
  // 390 of 100000 is 0.4 percent, 10 of 500 is 2 percent, so the small region wins. With equal
  // shares, 10 of 100 and 20 of 200, the lower number wins.
  EXPECT_EQ(pick_region({390, 10}, {100000, 500}), 1);
  EXPECT_EQ(pick_region({0, 10, 20}, {50, 100, 200}), 1) << "equal shares";
  EXPECT_EQ(pick_region({400}, {0, 100}), std::nullopt) << "a region without an area";
}

// Right and bottom belong to the block: {20, 30, 24, 50} fills 5 by 21 cells.
OccupancyGrid grid_of(std::initializer_list<Rect> blocks) {
  OccupancyGrid grid;
  for (const Rect& block : blocks) {
    for (int row = block.top; row <= block.bottom; ++row) {
      for (int column = block.left; column <= block.right; ++column) grid.set({column, row});
    }
  }
  return grid;
}

TEST(HintScan, FindsTheFirstLongestRun) {
  // Ones are the cells that are set. Of equal runs the first wins, and runs of a single cell yield
  // {0, 0}.
  const std::pair<std::string_view, CellRun> cases[]{
      {"0110111", {4, 6}}, {"11011", {0, 1}}, {"01010", {0, 0}}};
  for (const auto& [cells, run] : cases) {
    OccupancyGrid grid;
    const int end = static_cast<int>(cells.size());
    // The cell at the end is set as well, to prove that the scan stops before it: otherwise
    // "0110111" would give {4, 7}.
    for (int cell = 0; cell <= end; ++cell) {
      if (cell < end && cells[cell] == '0') continue;
      grid.set({cell, 20});
      grid.set({20, cell});
    }
    EXPECT_EQ(scan_hor(20, 0, end, grid), run) << cells;
    EXPECT_EQ(scan_ver(20, 0, end, grid), run) << cells;
  }
}

TEST(HintScan, AimsAtTheMiddleOfTheShape) {
  const Rect area{80, 80, 800, 800};
  EXPECT_EQ(find_hint_cell(grid_of({{20, 30, 40, 36}}), area), Size(30, 33));
  // The tall block wins, since its run of 21 cells is longer than the 11 of the wide one.
  EXPECT_EQ(find_hint_cell(grid_of({{20, 30, 24, 50}, {60, 60, 70, 61}}), area), Size(22, 40));
  EXPECT_EQ(find_hint_cell(grid_of({{0, 0, 127, 127}}), area), Size(34, 54))
      << "within the area, and 50 cells on";
  EXPECT_EQ(find_hint_cell(grid_of({{20, 30, 20, 30}}), area), std::nullopt);
}

TEST(PaintEffects, TheRevealShowsForFourteenFrames) {
  PaintEffects effects;
  effects.start_reveal(3, unpainted, colors::red, {0, 0});
  for (int frame = 0; frame < 14; ++frame) effects.grow_reveal();
  EXPECT_EQ(effects.reveal().fade_idx, 3);
  EXPECT_NEAR(effects.reveal().fade_rad, 889, 0.1);
  effects.grow_reveal();
  EXPECT_EQ(effects.reveal().fade_idx, Reveal::no_region);
}

TEST(PaintEffects, NewPaintOutlivesAnEraseFadeAndThePulse) {
  PaintEffects effects;
  effects.start_erase_fade(0, colors::red);
  effects.start_erase_fade(1, colors::red);
  effects.start_pulse(2);
  for (int step = 0; step < 11; ++step) effects.advance_pulse();
  for (int step = 0; step < 5; ++step) effects.advance_erase_fades();
  // Five steps of a fade that loses a fifteenth per step: 1 - 5/15 = 10/15.
  EXPECT_FLOAT_EQ(effects.shown().col_mix[1], 10 / 15.0F);
  // Three components per region put the red of region 2 at 2 * 3 = 6.
  EXPECT_FLOAT_EQ(effects.shown().col_tar[6], 0.4F);

  // The reveal is in region 0, yet it also ends the pulse of region 2. Region 0 must stay at full
  // strength, while the fade of region 1 runs out to zero.
  effects.start_reveal(0, unpainted, colors::lime, {0, 0});
  for (int step = 0; step < 60; ++step) {
    EXPECT_FALSE(effects.advance_pulse());
    effects.advance_erase_fades();
  }
  EXPECT_EQ(effects.shown().col_mix, (PerRegion<float>{1}));
}

TEST(PictureList, WrapsRoundBothWays) {
  EXPECT_EQ(picture_beside("submarine", 1), "anim_scene_fox");
  EXPECT_EQ(picture_beside("anim_scene_fox", -1), "submarine");
  // A name that is not listed behaves as if it stood between the last picture and the first.
  EXPECT_EQ(picture_beside("unlisted", 1), "anim_scene_fox");
  EXPECT_EQ(picture_beside("unlisted", -1), "submarine");
}

}  // namespace
}  // namespace moss
