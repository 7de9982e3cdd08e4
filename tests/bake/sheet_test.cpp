/*
 * Bakes small SVG sheets and checks the pictures cut from them: automatic and given boxes, frames,
 * masks, references between sheets, and the message for each kind of fault. Each test writes its
 * sheets, has errors() bake them, and then reads the figures and pixels of the results. Unless a
 * sheet or picture sets its own density, a unit becomes 2 pixels.
 */
#include "bake/baking.hpp"

namespace moss {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

using Sheet = Baking;

TEST_F(Sheet, AnAutomaticBoxHugsTheStrokeWhereverThePictureLies) {
  write_sheet("a.svg",
              R"svg(<g transform="scale(3)" stroke="blue"><g id="ui/a.png" transform="translate(900 70)">
                               <rect x="-30" y="5" width="20" height="10"/></g></g>)svg",
              R"(viewBox="0 0 5 5" stroke-width="4")");
  ASSERT_EQ(errors(), "");
  // The rectangle of 20 x 10 grows by half the stroke on each side to 24 x 14, and by a margin of
  // 1 to 26 x 16, hence 52 x 32 pixels. Neither the picture's own translation nor its parent's
  // scale has a part in this, though the parent's stroke colour does.
  EXPECT_EQ(info("ui/a.png").pixels, Size(52, 32));
  // The origin is the box's top left corner, (-33, 2), with its signs turned; the bounds are
  // counted from that corner.
  EXPECT_EQ(info("ui/a.png").origin, Vec2(33, -2));
  EXPECT_EQ(info("ui/a.png").bounds, (Rect{1, 1, 25, 15}));
  EXPECT_FALSE(info("ui/a.png").opaque);
  EXPECT_EQ(color_at(image("ui/a.png"), {2, 2}), Color::hex(0x0000FF));
}

TEST_F(Sheet, AnAutomaticBoxTakesInABlurAndLeavesOutWhatIsClipped) {
  write_sheet("a.svg", R"svg(
      <filter id="soft" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="20"/></filter>
      <clipPath id="hole"><rect width="10" height="10"/></clipPath>
      <g id="soft.png"><rect width="60" height="60" filter="url(#soft)"/></g>
      <g id="cut.png"><circle r="200" clip-path="url(#hole)"/></g>)svg");
  ASSERT_EQ(errors(), "");
  // The blur may add 40 to 60 on each side, that is 2 to 3 deviations. The filter's own region
  // would be 5 x 60 = 300 wide, so the box has to follow the visible blur.
  EXPECT_NEAR(info("soft.png").frame_size().x, 160, 20);
  EXPECT_EQ(info("cut.png").frame_size(), Vec2(12, 12));
}

TEST_F(Sheet, FramesShareTheGivenBoxMaskAndDensity) {
  write_sheet(
      "a.svg",
      R"(<g id="lamp.png" data-frames="" data-box="-5 -5 10 10" data-mask="-9 -8 18 16" data-density="3">
                            <rect x="-5" y="-5" width="10" height="10" fill="white"/>
                            <g><circle r="2" fill="red"/></g><g><circle r="1" fill="lime"/></g></g>)",
      R"(data-density="1")");
  ASSERT_EQ(errors(), "");
  // Each frame is 10 x 3 = 30 pixels wide and the two lie side by side. The picture's density wins
  // over the sheet's.
  EXPECT_EQ(info("lamp.png").pixels, Size(60, 30));
  EXPECT_EQ(info("lamp.png").frames, 2);
  EXPECT_EQ(info("lamp.png").origin, Vec2(5, 5));
  // The mask is counted from the box's corner, -9 + 5 = -4 to 9 + 5 = 14, and may reach beyond the
  // frame.
  EXPECT_EQ(info("lamp.png").bounds, (Rect{-4, -3, 14, 13}));
  EXPECT_TRUE(info("lamp.png").opaque);
  EXPECT_EQ(color_at(image("lamp.png"), {19, 15}), colors::red);
  EXPECT_EQ(color_at(image("lamp.png"), {45, 15}), colors::lime);
  // The frames' centres are at 15 and 45. Four pixels beside them is 1.33 units: inside the red
  // circle of radius 2, outside the lime one of radius 1, where the shared white rectangle shows.
  EXPECT_EQ(color_at(image("lamp.png"), {49, 15}), colors::white);
}

TEST_F(Sheet, UsesReachThroughSheetsAndOwnIdsWin) {
  const auto paint = [](const char* color) {
    return fmt::format(R"(<linearGradient id="paint"><stop stop-color="{}"/></linearGradient>)", color);
  };
  write_sheet("far.svg", paint("red") + R"svg(<g id="far.png" transform="translate(50 50)">
                                             <rect width="10" height="10" fill="url(#paint)"/></g>)svg",
              R"(data-uses="near.svg")");
  // The two sheets use each other, so following uses must end in spite of the circle. The third
  // sheet reaches far.png only by way of this one.
  write_sheet("near.svg", "", R"(data-uses="far.svg")");
  write_sheet("own.svg", paint("lime") + R"(<g id="own.png"><use href="#far.png"/></g>)",
              R"(data-uses="near.svg")");
  ASSERT_EQ(errors(), "");
  EXPECT_EQ(color_at(image("far.png"), {9, 9}), colors::red);
  // The borrowed shape asks for "paint", which both sheets have; the sheet that is being drawn
  // comes first.
  EXPECT_EQ(color_at(image("own.png"), {9, 9}), colors::lime);
  EXPECT_EQ(info("own.png").origin, Vec2(1, 1));
}

TEST_F(Sheet, AFaultNamesTheFileAndTheReason) {
  const std::vector<std::pair<std::string, const char*>> cases{
      {"\n<g></p>\n<q>", "line 2: Opening and ending tag mismatch"},
      {square("a.png", "url(#gone)"), "nothing has the id \"gone\""},
      {R"(<image href="/etc/photo.png"/>)", "nothing has the id \"/etc/photo.png\""},
      {square("a.png") + square("a.png"), "the id \"a.png\" is taken"},
      {square("../a.png"), "not a plain path"},
      {square("UI/a.png"), "lower case"},
      {R"(<g id="a.png"/>)", "a.png: shows nothing"},
      {R"(<g id="a.png" data-box="0 0 9"/>)", "data-box must be"},
      {R"(<g id="a.png" data-box="0 0 2049 9"/>)", "a.png: 4098 x 18 pixels"},
      {R"(<g id="a.png" data-box="0 0 1025 9" data-frames=""><g/><g/></g>)", "4100 x 18 pixels"},
  };
  for (const auto& [content, reason] : cases) {
    // Each case overwrites the same file, so no earlier fault is left to be reported. The last two
    // cases show that the pixel width counts all frames: 1025 x 2 pixels x 2 frames = 4100.
    write_sheet("bad.svg", content);
    EXPECT_THAT(errors(), AllOf(StartsWith("art/bad.svg: "), HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace moss
