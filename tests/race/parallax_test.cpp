/*
 * Checks that the background strips fill the view without gaps, move against the car at their own
 * rate and stay with the camera over a long drive. The fixture adds up the visible widths of the
 * pieces in each strip, and the test repeats that sum before each step of a long, boosted race.
 * The other tests compare positions with the formulas that place the strips and rows.
 */
#include <map>

#include "race/parallax/paralax_controller.hpp"
#include "race/parallax/paralax_decor.hpp"
#include "race/race_test.hpp"

namespace moss {
namespace {

class Background : public RaceTest, public testing::WithParamInterface<Size> {
 protected:
  /// Whether the pieces of every strip join up from one side of the world view to the other.
  bool strips_span_the_view() {
    // Adds up what is visible of each strip, keyed by the group its pieces share. A gap makes the
    // sum fall short and an overlap makes it too large: in a view 100 wide, 60 + 40 passes and 60
    // + 30 fails. A piece outside the view can crop to a negative width, hence the clamp to zero.
    const Rect view = world_camera(world());
    std::map<const void*, double> covered;
    for (const ParalaxDecor& piece : world().all<ParalaxDecor>()) {
      if (!piece.is_bg)
        covered[piece.moving_groups.get()] += std::max(piece.bbox().cropped(view).width(), 0.0);
    }
    return covered.size() == 5 && std::ranges::all_of(covered, [&](const auto& strip) {
             return nearly_equal(strip.second, view.width());
           });
  }
};

TEST_P(Background, SpansTheViewFromItsFirstFrameToTopSpeed) {
  options.size = GetParam();
  enter_race(4);
  step(3);
  for (int i = 0; i < seconds(30) && !world().exists<Dlg>(); ++i) {
    ASSERT_TRUE(strips_span_the_view()) << "step " << i;
    if (i > seconds(8)) car().boost_time = 10;
    // Refilled at each step, so that collisions do not end the race before the view has widened.
    the<LifeController>().lifes = 5;
    step();
  }
  EXPECT_GT(world_camera(world()).width(), 2.3 * game().view.game_width);
}

INSTANTIATE_TEST_SUITE_P(Screens, Background,
                         testing::Values(Size{1024, 800}, Size{1280, 720}, Size{1440, 575}));

using Parallax = RaceTest;

TEST_F(Parallax, TheHillsRunAgainstTheCarAndKeepTheirHeightInTheView) {
  options.size = {1024, 575};
  race_on();
  const auto& hills =
      the<ParalaxDecor>([](const ParalaxDecor& piece) { return piece.dep == 0.8 && piece.x > 3000; });
  // Not a point but two x values: the car's in x and the hills' in y.
  const Vec2 before{car().x, hills.x};
  step(30);
  tap_sky();
  step(20);
  EXPECT_NEAR(hills.x - before.y, -0.3 * (car().x - before.x), 0.01);
  // The bottom edge belongs 1.5 * (1150 - 130) = 1530 units below the top of the view, also after
  // the jump.
  EXPECT_NEAR(hills.bbox().bottom - world_camera(world()).top, 1.5 * (2 * 575 - 130), 0.01);
}

TEST_F(Parallax, TheControllerKeepsItsRowsWithTheCamera) {
  race_on();
  world().destroy_all<ParalaxDecor>();
  const auto& controller = instance_create<ParalaxController>(game(), {0, 0});
  ASSERT_EQ(controller.layers.size(), 5);
  drive_to(20000);

  const double centre = world_camera(world()).centre().x;
  for (const ParalaxController::Layer& layer : controller.layers) {
    const double row = 2 * layer.sprites[0]->width();
    const double start = layer.pos.x + (centre - controller.xstart) * (1 - layer.xspeed);
    // The row has to start between one and two row lengths left of the centre: with rows of 1000
    // and the centre at 20000, between 18000 and 19000.
    EXPECT_NEAR(start, centre - 1.5 * row, row / 2);
  }
  const Image screen = screenshot();
  EXPECT_LT(screen.bytes[screen.offset({640, 2})], 250) << "the sky is drawn";

  go_to(rm_bare);
  EXPECT_EQ(instance_create<ParalaxController>(game(), {0, 0}).layers.size(), 2);
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());
}

}  // namespace
}  // namespace moss
