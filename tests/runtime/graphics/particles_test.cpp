/*
 * Steps particle systems by hand and checks where particles are, how they look and how many are
 * left, from the drawn pixels or from count().
 */
#include "runtime/graphics/particles.hpp"

#include "runtime/graphics/drawing.hpp"

namespace moss {
namespace {

TEST_F(Drawing, AParticleSlowsToAStopChangesColourAndDies) {
  ParticleSystem sparks({.shape = sprite_of({"W"}, {4, 4}),
                         .colors = {colors::red, colors::lime, colors::white},
                         .speed = {5, 5},
                         .acceleration = -2,
                         .direction = {90, 90},
                         .life = {10, 10}},
                        1);
  sparks.emit({10, 30}, 1);
  // Speed drops by 2 before each move and stops at zero: 3 + 1 = 4 units up, from 30 to 26. Five
  // steps of ten are half a life, which shows the middle colour.
  for (int step = 0; step < 5; ++step) sparks.update();
  sparks.draw(renderer, {20, 0});
  EXPECT_EQ(marked(), (Rect{30, 26, 34, 30}));
  EXPECT_EQ(at(31, 27), pixels::green);

  for (int step = 0; step < 4; ++step) sparks.update();
  EXPECT_EQ(sparks.count(), 1);
  sparks.update();
  EXPECT_EQ(sparks.count(), 0);
}

TEST_F(Drawing, AWigglingParticleIsLargeOnlyForAGlint) {
  constexpr int life = 16;
  ParticleSystem sparks({.shape = sprite_of({"W"}, {4, 4}), .size_wiggle = 3, .life = {life, life}}, 1);
  sparks.emit({10, 10}, 1);
  int large_frames = 0;
  for (int step = 0; step < life; ++step) {
    renderer.clear(colors::black, 0);
    // Drawn before the update, so the particle is still alive in each of the 16 frames and
    // marked() has a box to give.
    sparks.draw(renderer);
    if (marked()->width() > 8) ++large_frames;
    sparks.update();
  }
  EXPECT_GE(large_frames, 1);
  EXPECT_LE(large_frames, 3);
}

TEST(Particles, AFewAreRebornAsTheyDie) {
  ParticleSystem sparks({.life = {1, 1}, .reborn_one_in = 100}, 1);
  sparks.emit({0, 0}, 10000);
  sparks.update();
  // About 10000 / 100 are expected with a standard deviation near 10, so the margin is four
  // deviations.
  EXPECT_NEAR(sparks.count(), 100, 40);
}

}  // namespace
}  // namespace moss
