/*
 * Checks seven finished colouring pages for regions that are easy to tap, a window without gaps, a
 * bounded drawing cost, and animations that join up and match their sounds. The tapping and gap
 * tests turn a page into a grid of region numbers and measure squares in it; the tapping test
 * first replaces what is shown by what a finger would paint there.
 */
#include <algorithm>
#include <map>
#include <span>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "bake/page_at_rest.hpp"
#include "runtime/audio/ogg_reader.hpp"

namespace moss {
namespace {

// Screen units to one page unit: points are divided by it before the page is asked, and areas are
// multiplied by its square.
constexpr double page_scale = 0.755;
constexpr Rect window = Rect::around({0, 0}, {714, 404});
constexpr Rect tap_area = Rect::around({0, 0}, {670, 374});
/// Screen units between the points that are looked at.
constexpr int spacing = 4;

/// A region number, or less than 0, for each point of an area: by row, then column.
using Grid = std::vector<std::vector<int>>;

Grid regions_in(const PageAtRest& page, const Rect& area) {
  Grid grid;
  for (int y = 0; y <= area.height(); y += spacing) {
    std::vector<int>& row = grid.emplace_back();
    for (int x = 0; x <= area.width(); x += spacing) {
      row.push_back(page.region_at((area.top_left() + Vec2(x, y)) / page_scale));
    }
  }
  return grid;
}

/// What a tap on each point paints: the region with the largest share of itself under the finger.
Grid tap_winners(const PageAtRest& page) {
  constexpr int reach = 2;
  // The grid is larger than the tap area by the finger's reach, so that points on the rim also
  // have a full square of 5 x 5 points about them. Thus winners[0][0] belongs to shown[2][2].
  const Grid shown = regions_in(page, tap_area.grown(reach * spacing));
  std::map<int, int> sizes;
  for (const auto& row : shown) {
    for (const int region : row) ++sizes[region];
  }

  Grid winners(shown.size() - 2 * reach, std::vector<int>(shown[0].size() - 2 * reach, PageAtRest::bare));
  for (std::size_t y = 0; y < winners.size(); ++y) {
    for (std::size_t x = 0; x < winners[y].size(); ++x) {
      std::vector<double> shares(page.region_count());
      for (int down = 0; down <= 2 * reach; ++down) {
        for (const int region : std::span(shown[y + down]).subspan(x, 2 * reach + 1)) {
          // Dividing by the region's size favours small regions: 3 points of a region of 20 give
          // 0.15, while 22 points of a region of 400 give only 0.055. Lines and bare points are
          // below 0 and take no share.
          if (region >= 0) shares[region] += 1.0 / sizes[region];
        }
      }
      // In a tie the lower region number wins, as max_element returns the first maximum. Where no
      // region is in reach the point stays bare.
      const auto best = std::max_element(shares.begin(), shares.end());
      if (*best > 0) winners[y][x] = static_cast<int>(best - shares.begin());
    }
  }
  return winners;
}

/// The side, in screen units, of the largest square that holds only this region.
int largest_square(const Grid& grid, int region) {
  int largest = 0;
  std::vector<int> above(grid[0].size() + 1);
  for (const auto& row : grid) {
    std::vector<int> ending_here(above.size());
    for (std::size_t x = 0; x < row.size(); ++x) {
      // A square can end here only if squares end to the left, above and diagonally above, and the
      // smallest of them limits it: three neighbours of 8 give 12. The lists are shifted by one,
      // so that column 0 is a border of zeros and above[x] is the diagonal neighbour.
      if (row[x] == region) ending_here[x + 1] = spacing + std::min({ending_here[x], above[x], above[x + 1]});
      largest = std::max(largest, ending_here[x + 1]);
    }
    above = std::move(ending_here);
  }
  return largest;
}

class SevenPages : public testing::TestWithParam<std::string> {
 protected:
  // The package has to be declared before the page, which is constructed from it.
  Package package_{POCKETMOSS_BAKED_DATA};
  PageAtRest page_{package_, GetParam()};
};

TEST_P(SevenPages, EveryRegionIsEasyToTap) {
  EXPECT_GE(page_.region_count(), 20);
  EXPECT_LE(page_.region_count(), 45);
  const Grid winners = tap_winners(page_);
  for (int region = 0; region < page_.region_count(); ++region) {
    // The squares are measured among the winners, so a tap on a line beside a region counts for
    // it. A side of 32 takes 8 x 8 points.
    EXPECT_GE(largest_square(winners, region), 32) << "region " << region;
  }
}

TEST_P(SevenPages, FillsItsWindowAndStaysCheapToDraw) {
  // A largest square of 0 means that not one of the points looked at is bare.
  EXPECT_EQ(largest_square(regions_in(page_, window), PageAtRest::bare), 0);
  EXPECT_LT(page_.drawn_area() * page_scale * page_scale, 4.5 * window.width() * window.height());
}

TEST_P(SevenPages, StartAndIdleJoinUpAndLastAsLongAsTheirSounds) {
  for (const std::string animation : {"start", "idle"}) {
    SkeletonPlayer player = page_.player();
    player.play(animation);
    const auto sound = OggReader::open(
        package_.locate(fmt::format("paint/animations/{}/{}.ogg", GetParam(), animation)).value());
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->seconds(), player.frame_count() / 30.0, 0.02) << animation;

    // Both animations must begin and end in the rest pose, so that either can follow the other or
    // itself without a jump. A slot that is invisible at rest may be anywhere, but its alpha must
    // match exactly.
    for (const int frame : {0, player.frame_count()}) {
      player.set_frame(frame);
      for (const PosedSlot& rest : page_.player().pose()) {
        const PosedSlot& slot = player.pose()[rest.slot];
        EXPECT_TRUE(slot.alpha == rest.alpha &&
                    (slot.alpha == 0 || point_distance(slot.transform.origin, rest.transform.origin) < 0.5))
            << player.skeleton().slot_names()[slot.slot] << " in frame " << frame << " of " << animation;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Coloring, SevenPages,
                         testing::Values("anim_scene_fox", "anim_scene_balloon", "anim_scene_space",
                                         "dinosaurs", "dogs", "lion_and_hog", "submarine"),
                         [](const auto& page) { return page.param; });

}  // namespace
}  // namespace moss
