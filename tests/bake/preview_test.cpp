/*
 * Renders previews of a one-tile toy and checks single pixels and sizes. The fixture writes a
 * sheet and a skeleton and bakes them; each test then changes its own copy of the options before
 * it asks for a scene, strips or a sheet.
 */
#include "preview/preview.hpp"

#include "bake/baking.hpp"

namespace moss {
namespace {

class Preview : public Baking {
 protected:
  Preview() {
    write_sheet("toy.svg", square("tile.png", "white"), R"(viewBox="0 0 30 20")");
    project_.write("data/toy.json", R"({"slots": [{"name": "tile", "show": "tile", "color": "#FF0000"}],
        "animations": {"slide": {"frames": 9, "tile.x": "9: 20"}, "rest": {"frames": 1}}})");
    bake();
  }

  // This initialiser runs before the constructor's body has baked anything, so it may only name
  // where the data will be.
  PreviewOptions options_{.baked_data = packaged(""), .paper = colors::black};
};

TEST_F(Preview, ASceneShowsPosedSkeletonsOverPictures) {
  options_.view = Rect::at({100, 0}, {40, 10});
  const Image scene = preview_scene({"tile.png@115,0", "toy.json:slide:9@100,0"}, options_);
  // In the view, which starts at 100, the picture begins at 115 - 100 = 15 and frame 9 has moved
  // the red tile to 20. The point at 5, where the unmoved tile would stand, must be bare paper.
  EXPECT_EQ(color_at(scene, {5, 5}), colors::black);
  EXPECT_EQ(color_at(scene, {17, 5}), colors::white);
  EXPECT_EQ(color_at(scene, {23, 5}), colors::red);
  EXPECT_THROW(preview_scene({"toy.json:fly@0,0"}, options_), std::runtime_error);
}

TEST_F(Preview, StripsHaveARowForEachChosenAnimation) {
  const Image all = preview_strips("toy.json", options_);
  // The pattern matches "slide" and not "rest", so one row of two is left.
  options_.animations = {"sl*"};
  EXPECT_EQ(preview_strips("toy.json", options_).size, Size(all.size.x, all.size.y / 2));
}

TEST_F(Preview, ASheetFillsItsViewBox) {
  options_.scale = 2;
  const Image sheet = preview_sheet(project_.path() / "art/toy.svg", options_);
  EXPECT_EQ(sheet.size, Size(60, 40));
  // At scale 2 this pixel is the point (9, 9) of the drawing.
  EXPECT_EQ(color_at(sheet, {18, 18}), colors::white);
}

}  // namespace
}  // namespace moss
