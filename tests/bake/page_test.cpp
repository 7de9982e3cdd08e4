/*
 * Bakes a small colouring page from an SVG sheet and checks the slots, the region under each
 * point, the pictures, a bone's turn, the preview card and the messages for a wrong list of
 * regions. The fixture writes the sheet with its animation, and a test that reads a page or
 * picture has to call bake_house() first, which stops at any baking error.
 */
#include "bake/baking.hpp"
#include "bake/page_at_rest.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Page : public Baking {
 protected:
  void write_page(const std::string& regions, const std::string& shapes) {
    write_sheet("coloring/tiny.page.svg", fmt::format("<style>{}</style>{}", regions, shapes),
                R"(fill="none" stroke="#000" stroke-width="6")");
    project_.write("data/paint/animations/tiny/tiny.json", R"({"include": ["rig.part.json"], "animations": {
                       "start": {"frames": 10, "kite.turn": "10: 90"}}})");
  }

  /// A door in a wall, and a kite that hangs in front of both.
  void bake_house() {
    write_page(".door{fill:red} .wall{fill:blue; opacity:1.0} .kite{fill:lime}", R"svg(
        <rect x="-100" y="-100" width="200" height="200" class="wall"/>
        <path d="M-90 0H90"/>
        <rect x="-30" y="-30" width="60" height="60" class="door"/>
        <circle cx="-15" r="5" fill="#F80" stroke="none"/>
        <g transform="translate(20 20)">
          <g data-bone="kite" data-pivot="5 0" transform="scale(2)"><rect width="30" height="30" class="kite"/></g>
        </g>
        <g data-bone="heart" data-hidden=""><circle cx="-60" cy="-60" r="20" fill="red"/></g>)svg");
    ASSERT_EQ(errors(), "");
  }

  PageAtRest at_rest() const { return {Package(packaged("")), "tiny"}; }
};

TEST_F(Page, EachRunOfShapesBecomesItsRegionsAndThenItsLines) {
  bake_house();
  const PageAtRest page = at_rest();
  const auto slots = page.player().skeleton().slot_names();
  // Regions are numbered by the style list, not by the drawing: the wall is drawn first but the
  // door is listed first. The bones of the kite and the heart each start a new run, and the heart
  // has no class, so its run is lines alone.
  EXPECT_THAT(std::vector(slots.begin(), slots.end()),
              ElementsAre("slot0_door_0", "slot1_wall_0", "lines_0", "slot2_kite_1", "lines_1", "lines_2"));
  EXPECT_EQ(page.region_at({0, -15}), 0);
  EXPECT_EQ(page.region_at({-60, 60}), 1);
  EXPECT_EQ(page.region_at({-60, 0}), PageAtRest::line_work);
  EXPECT_EQ(page.region_at({0, 0}), 0) << "the door covers the wall's line";
  // The kite starts at 20 and its scale doubles its outline to 12, covering 14 to 26. So 28 is
  // clear of that line, yet inside the door's outline from 27 to 33.
  EXPECT_EQ(page.region_at({28, 28}), 2) << "the kite covers the door's outline";
  EXPECT_EQ(page.region_at({-60, -60}), 1) << "a hidden bone covers nothing";
  EXPECT_EQ(page.region_at({120, 0}), PageAtRest::bare);
}

TEST_F(Page, RegionsAreWhiteAndReachUnderTheirOutlinesWhileDetailsKeepTheirColour) {
  bake_house();
  const auto color = [&](const std::string& slot, Vec2 point) {
    const std::string path = "paint/animations/tiny/" + slot + ".png";
    return color_at(image(path), Size((point + info(path).origin) * info(path).density));
  };
  // The two points lie either side of the door's edge at 30, both under its outline, so door and
  // wall must meet there without a gap.
  EXPECT_EQ(color("slot0_door_0", {0, -29.5}), colors::white);
  EXPECT_EQ(color("slot1_wall_0", {0, -30.5}), colors::white);
  EXPECT_EQ(color("slot0_door_0", {-15, 0}), colors::white) << "no hole under the knob";
  EXPECT_EQ(color("lines_0", {-15, 0}), Color::hex(0xFF8800));
}

TEST_F(Page, ABoneTurnsAboutItsPivotWhereverTheTransformsPutIt) {
  bake_house();
  SkeletonPlayer player = at_rest().player();
  player.set_frame(10);
  // Index 3 is slot2_kite_1. The scale doubles the pivot (5, 0) to (10, 0) and the translation
  // adds (20, 20), which gives (30, 20).
  const PosedSlot kite = player.pose()[3];
  EXPECT_LT(point_distance(kite.transform.origin, {30, 20}), 0.1);
  EXPECT_LT(point_distance(kite.transform.x_axis, {0, 1}), 0.001);
}

TEST_F(Page, ThePreviewIsAnUncolouredCardWithRoundCorners) {
  bake_house();
  const Image card = image("paint/spr_gallery_tiny.png");
  EXPECT_EQ(info("paint/spr_gallery_tiny.png").frame_size(), Vec2(300, 180));
  EXPECT_EQ(card.alpha_at({0, 0}), 0);
  EXPECT_EQ(color_at(card, {300, 180}), colors::white) << "the door";
  // The page is drawn here at 0.6 pixels to a unit: the heart at -60 falls on 300 - 36 = 264, and
  // the wall's top at -100 falls on 180 - 60 = 120.
  EXPECT_EQ(color_at(card, {264, 144}), colors::white) << "the hidden heart";
  EXPECT_EQ(color_at(card, {300, 119}), colors::black) << "the wall's top";
}

TEST_F(Page, TheListOfRegionsMustMatchTheDrawing) {
  write_page(".door{fill:red}", R"(<circle r="9" class="dor"/>)");
  EXPECT_THAT(errors(), HasSubstr("lists no region \"dor\""));
  // The wall's circle comes later and is larger about the same centre, so the door is drawn but
  // wholly covered, which counts as not shown.
  write_page(".door{fill:red} .wall{fill:red}",
             R"(<circle r="9" class="door"/><circle r="20" class="wall"/>)");
  EXPECT_THAT(errors(), HasSubstr("nothing shows the region \"door\""));
}

}  // namespace
}  // namespace moss
