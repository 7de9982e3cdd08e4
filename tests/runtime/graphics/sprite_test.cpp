/*
 * Draws sprites under different looks and checks the marks they leave, when their pixels are
 * fetched, and which points they cover. Sprites made by fetched_later have their size from the
 * start but get their pixels through a callback that counts its calls, so tests can tell whether a
 * draw or a background worker asked for them.
 */
#include <atomic>

#include "runtime/background_work.hpp"
#include "runtime/graphics/drawing.hpp"

namespace moss {
namespace {

using namespace pixels;

class Sprites : public Drawing {
 protected:
  SpritePtr fetched_later(const Image& image, int frames = 1) {
    return std::make_shared<Sprite>(PictureInfo{.pixels = image.size, .frames = frames}, [this, image] {
      ++fetches;
      return image;
    });
  }

  // Atomic, because a worker may count while the test's thread reads.
  std::atomic<int> fetches = 0;
};

TEST_F(Sprites, TurnAndScaleAroundTheirOriginInRoomUnits) {
  const SpritePtr arrow = sprite_of({"RG"}, {16, 8}, 2);
  arrow->set_origin({0, 2});
  struct Case {
    Look look;
    Rect box;
    Size tip;
  };
  for (const auto& [look, box, tip] :
       {Case{{}, {32, 30, 48, 34}, {45, 32}}, Case{{.angle = 90}, {30, 16, 34, 32}, {32, 18}},
        Case{{.scale = {-1.5, 2}}, {8, 28, 32, 36}, {10, 32}}}) {
    renderer.clear(colors::black, 0);
    renderer.draw(arrow, {32, 32}, look);
    EXPECT_EQ(marked(), box);
    EXPECT_EQ(at(tip.x, tip.y), green);
  }
}

TEST_F(Sprites, EachDrawKeepsItsOwnTintAndAlpha) {
  const SpritePtr dot = sprite_of({"W"}, {4, 4});
  renderer.draw(dot, {0, 0}, {.blend = colors::red, .alpha = 0.5});
  // Alpha above 1 counts as 1.
  renderer.draw(dot, {4, 0}, {.blend = colors::lime, .alpha = 1.4});
  renderer.draw(dot, {8, 0});
  EXPECT_THAT(at(1, 1), IsAbout(half_red));
  EXPECT_EQ(at(5, 1), green);
  EXPECT_EQ(at(9, 1), white);
}

TEST_F(Sprites, FramesWrapAroundAndDoNotBleed) {
  const SpritePtr strip = fetched_later(image_of({"RGB"}, {2, 2}), 3);
  // Frame 4 of 3 is frame 1, the green one. Its two pixels are stretched over the whole canvas, so
  // any red or blue from its neighbours would show at the edges.
  renderer.draw(strip, {0, 0}, {.frame = 4, .scale = {32, 32}});
  EXPECT_THAT(at(0, 9), IsAbout(green));
  EXPECT_THAT(at(63, 9), IsAbout(green));
}

TEST_F(Sprites, PixelsAreFetchedOnceWhenFirstSeen) {
  const SpritePtr sprite = fetched_later(image_of({"RG"}, {8, 8}));
  // Beyond the canvas, fully transparent or on a discarding target, a draw needs no pixels.
  renderer.draw(sprite, {100, 0});
  renderer.draw(sprite, {0, 0}, {.alpha = 0});
  {
    const auto unseen = renderer.use_target(canvas, whole_canvas, true);
    renderer.draw(sprite, {0, 0});
  }
  EXPECT_EQ(fetches, 0);

  renderer.draw(sprite, {-6, 0});
  renderer.draw(sprite, {-6, 0});
  EXPECT_EQ(fetches, 1);
  EXPECT_EQ(at(1, 1), red);
  EXPECT_EQ(at(2, 1), green);
}

TEST_F(Sprites, PixelsDecodedAheadAreFetchedOnceByWhoeverComesFirst) {
  BackgroundWork work;
  const SpritePtr early = fetched_later(image_of({"RG"}, {8, 8}));
  early->decode_ahead(work);
  while (fetches == 0) std::this_thread::yield();
  renderer.draw(early, {0, 0});
  EXPECT_EQ(at(1, 1), red);

  constexpr int races = 50;
  for (int i = 0; i < races; ++i) {
    // Alternating colours give away pixels left over from the round before.
    const SpritePtr sprite = fetched_later(image_of({i % 2 == 0 ? "G" : "R"}, {8, 8}));
    sprite->decode_ahead(work);
    renderer.draw(sprite, {0, 0});
    EXPECT_EQ(at(1, 1), i % 2 == 0 ? green : red);
  }
  EXPECT_EQ(fetches, 1 + races);
}

TEST_F(Sprites, WithoutTheirPixelsDrawAndCoverNothing) {
  // Either no image comes, or one of 1 by 1 where 8 by 8 was announced.
  for (const auto& answer : {std::optional<Image>(), std::optional(image_of({"W"}))}) {
    const auto broken = std::make_shared<Sprite>(PictureInfo{.pixels = {8, 8}}, [answer] { return answer; });
    renderer.draw(broken, {0, 0});
    EXPECT_FALSE(broken->covers({0, 0}));
  }
  renderer.draw(SpritePtr(), {0, 0});
  EXPECT_EQ(marked(), std::nullopt);
}

TEST_F(Sprites, CoverTheirVisiblePixelsBeforeAndAfterBeingDrawn) {
  for (const bool drawn : {false, true}) {
    const SpritePtr sprite = fetched_later(image_of({"R..G", "...."}, {4, 4}), 2);
    sprite->set_origin({4, 4});
    if (drawn) renderer.draw(sprite, {8, 8});
    EXPECT_TRUE(sprite->covers({-1, -1}, 0));
    EXPECT_FALSE(sprite->covers({-1, -1}, 1));
    EXPECT_TRUE(sprite->covers({1, -1}, 1));
    EXPECT_FALSE(sprite->covers({1, 1}, 1));
    // This is pixel -0.5, outside the frame. Rounding towards zero would make it pixel 0, which is
    // red.
    EXPECT_FALSE(sprite->covers({-4.5, -1}, 0));
  }
}

TEST_F(Sprites, MayGoWhileTheirQuadsAreBatched) {
  renderer.draw(sprite_of({"R"}, {8, 8}), {0, 0});
  renderer.draw(sprite_of({"B"}, {8, 8}), {8, 0});
  // A new texture may get the name of a deleted one, so the waiting quads must still find their
  // own.
  const Surface made_meanwhile({8, 8});
  EXPECT_EQ(at(4, 4), red);
  EXPECT_EQ(at(12, 4), blue);
}

TEST_F(Sprites, FineDetailAveragesOutWhenDrawnSmall) {
  std::string stripes;
  for (int i = 0; i < 8; ++i) stripes += "W.......";
  renderer.draw(sprite_of({stripes}, {1, 64}), {0, 0}, {.scale = Vec2{1 / 8.0}});
  // One white column in eight averages to 255 / 8, about 32. Picking single pixels would give 255
  // or 0.
  EXPECT_THAT(at(4, 4), IsAbout(Pixel{32, 32, 32, 32}));
}

TEST_F(Sprites, ALargeSolidBandLeavesNoSeamInTheBackground) {
  renderer.clear(Color::rgb(0, 0, 255));
  // Each letter becomes 62.8 / 5 = 12.56 pixels high, so the solid band runs from 25.4 to 50.5,
  // with edges between pixels.
  renderer.draw_stretched(sprite_of({".", "r", "G", "G", "."}, {320, 64}), {0, 0.3, 64, 63.1});
  // The canvas was opaque, so lower alpha would be a seam. One step is allowed for rounding.
  for (int y = 0; y < 64; ++y) EXPECT_GE(at(9, y)[3], 254) << y;
  EXPECT_EQ(at(9, 4), blue);
  EXPECT_THAT(at(9, 18), IsAbout(Pixel{128, 0, 127, 255}));
  for (int y = 28; y < 48; ++y) EXPECT_THAT(at(9, y), IsAbout(green)) << y;
}

TEST_F(Sprites, APartIsCutInUnits) {
  // The sprite is 16 units wide, so the part is cut off at 16 and leaves 8 by 8. It starts at row
  // 4, so the green ends after four units.
  renderer.draw_part(sprite_of({"RG", "BW"}, {16, 16}, 2), {8, 4, 30, 12}, {20, 20});
  EXPECT_EQ(marked(), (Rect{20, 20, 28, 28}));
  EXPECT_EQ(at(24, 21), green);
  EXPECT_EQ(at(24, 26), white);
}

TEST_F(Sprites, TilesFillTheAreaFromTheAnchor) {
  renderer.draw_tiled(sprite_of({"RG"}, {4, 8}), {-1000, 5, 50, 40}, {103, 0});
  EXPECT_EQ(marked(), (Rect{0, 5, 50, 40}));
  // Tiles are 8 wide and 103 = 12 * 8 + 7, so one starts at 7 and the one before at -1, which puts
  // x = 0 in its second column.
  for (int x = 0; x < 50; ++x) EXPECT_EQ(at(x, 20), (x + 1) % 8 < 4 ? red : green) << x;
}

}  // namespace
}  // namespace moss
