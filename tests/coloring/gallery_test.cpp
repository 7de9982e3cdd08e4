/*
 * Drives the gallery room and the wall frames with simulated touches, keys and stored values. A
 * test launches the game, acts, waits for the room that should follow, and then compares events,
 * stored texts or the colours on screen. Where events matter, take_events is called once
 * beforehand to drop those of the launch.
 */
#include "coloring/coloring_test.hpp"
#include "coloring/frames/paint_picture.hpp"
#include "coloring/gallery/gallery_buttons.hpp"
#include "coloring/screen/navigation.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

class Gallery : public ColoringTest {
 public:
  ColoringGaleryBtn& tile(std::string_view name) {
    return the<ColoringGaleryBtn>([&](const ColoringGaleryBtn& tile) { return tile.name == name; });
  }
};

TEST_F(Gallery, ASwipeOpensNothingButBringsUpTheLastTile) {
  open();
  take_events();
  tap_button(the<GoToRoom>());
  wait_for_room(rm_painting_gallery);
  EXPECT_EQ(tile("submarine").position(), Vec2(182, game().view.view_y + 620));

  // The list moves up by 200, which brings the balloon tile under the point {512, 60}. Its box
  // contains that point, yet the header takes the tap.
  drag({512, 450}, {512, 250});
  step(seconds(1));
  ASSERT_TRUE(tile("anim_scene_balloon").bbox().contains({512, 60}));
  tap({512, 60});
  EXPECT_FALSE(tile("anim_scene_balloon").is_animating()) << "it lies under the header";

  tap_button(tile("submarine"));
  wait_for_room(rm_painting);
  EXPECT_EQ(stored_text("last_coloring"), "submarine");
  EXPECT_THAT(take_events("coloring"),
              ElementsAre("other ~coloring change_picture_button 1",
                          "other ~coloring change_picture submarine 1", "other ~coloring enter submarine 1"));
}

TEST_F(Gallery, TheBackKeyReturnsToTheSamePicture) {
  open("dinosaurs");
  go_to(rm_painting_gallery);
  take_events();
  press_key(Key::back);
  wait_for_room(rm_painting);
  EXPECT_THAT(take_events("coloring"), ElementsAre("other ~coloring change_picture_return_button 1",
                                                   "other ~coloring enter dinosaurs 1"));
}

class WallFrame : public ColoringTest {
 public:
  static constexpr Vec2 place{512, 288};

  // Enters rm_bare afresh, so that a frame hung earlier is gone and the new one meets the values
  // stored by now. The 2 ties it to "house_pic_name_2".
  PaintPicture& hang_frame() {
    go_to(rm_bare);
    auto& frame = world().create<PaintPicture>(place, 0, 2);
    step();
    return frame;
  }
};

TEST_F(WallFrame, ShowsOnlyAFinishedPainting) {
  set_stored("house_pic_name_2", "dogs");
  launch_bare();
  painting_saves(game()).save_export(game(), "dogs", {.image = {{1, 1}, {0, 0, 255, 255}}});
  const Color painted = Color::rgb(0, 0, 255);

  // 0.8 still counts as unfinished and 0.81 as finished.
  set_stored("dogs_painted_proc", 0.8);
  hang_frame();
  EXPECT_NE(seen_at(place), painted);

  set_stored("dogs_painted_proc", 0.81);
  hang_frame();
  EXPECT_EQ(seen_at(place), painted);
  EXPECT_EQ(seen_at(place + Vec2{100, 0}), colors::white) << "the canvas crops it";

  // The stored share is still 0.81 here, so the blank save alone empties the frame.
  painting_saves(game()).save_blank(game(), "dogs");
  hang_frame();
  EXPECT_NE(seen_at(place), painted);
}

TEST_F(WallFrame, InvitesFromTheEndOfTheTutorialUntilItsFirstTap) {
  const auto expect_no_brush = [&] {
    // Eleven seconds outlast the ten within which the brush has to appear further down.
    for (int second = 0; second < 11; ++second) {
      step(seconds(1));
      EXPECT_EQ(count<PictureHelperBrush>(), 0);
    }
  };
  set_stored("house_pic_name_2", "submarine");
  launch_bare();
  tap_button(hang_frame());
  expect_no_brush();
  EXPECT_EQ(room(), rm_bare);

  set_stored("tutor_checkpoint_5_sleep", 1);
  step_until([&] { return count<PictureHelperBrush>() == 1; }, seconds(10));
  step_until([&] { return count<PictureHelperBrush>() == 0; }, seconds(3));
  tap_button(the<PaintPicture>());
  wait_for_room(rm_painting);
  EXPECT_EQ(picture().numb, "submarine");

  // This is a new frame object with the tutorial value still set, so the first tap must be
  // remembered outside the frame.
  hang_frame();
  expect_no_brush();
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());
}

}  // namespace
}  // namespace moss
