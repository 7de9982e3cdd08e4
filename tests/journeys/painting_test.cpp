#include "coloring/coloring_test.hpp"
#include "coloring/frames/paint_picture.hpp"
#include "coloring/gallery/gallery_buttons.hpp"
#include "coloring/progress/coloring_done_btn.hpp"
#include "coloring/screen/navigation.hpp"
#include "pet_home/house/house_camera.hpp"

namespace moss {
namespace {

class PaintingJourney : public ColoringTest {
 public:
  PaintingJourney() {
    for (const std::string step : {"1_food", "2_toilet", "3_skate", "4_wash", "5_sleep"}) {
      set_stored("tutor_checkpoint_" + step, 1);
    }
    set_stored("house_pic_name_3", "dogs");
  }

  PaintPicture& frame() {
    return the<PaintPicture>([](const PaintPicture& frame) { return frame.ind == 3; });
  }
  /// Starts a run and walks up to the frame, which is then off the view's centre.
  void go_to_the_frame() {
    launch_in(rm_house);
    the<MtCameraControllerMainRoom>().set_x(frame().x - 700);
    step(2);
  }
  void tap_the_frame() {
    tap_button(frame());
    wait_for_room(rm_painting);
  }
  /// On the big dog's ear.
  Color seen_in_frame() { return seen_at(frame().position() + Vec2{-44, -28}); }

  /// The sky on the picture's tile.
  Color seen_in_gallery() {
    tap_button(the<GoToRoom>());
    wait_for_room(rm_painting_gallery);
    const auto& tile = the<ColoringGaleryBtn>([](const auto& each) { return each.name == "dogs"; });
    const Color sky = seen_at(tile.position() + Vec2{-112, -62});
    tap_button(the<ColoringGaleryBack>());
    wait_for_room(rm_painting);
    return sky;
  }
};

TEST_F(PaintingJourney, APaintingHangsInItsFrameThroughARestartUntilItIsErased) {
  go_to_the_frame();
  const Color bare_canvas = seen_in_frame();
  tap_the_frame();
  tap(paint_blob(blue));
  paint_regions();
  let_the_bar_settle();
  tap_button(the<ColoringDoneBtn>());
  wait_for_room(rm_house);
  EXPECT_NEAR(world().camera().centre().x, frame().x, 1);
  EXPECT_THAT(seen_in_frame(), LooksLike(blue));
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());

  quit();
  go_to_the_frame();
  EXPECT_THAT(seen_in_frame(), LooksLike(blue));
  tap_the_frame();
  EXPECT_TRUE(painting().is_complete());
  EXPECT_THAT(seen_in_gallery(), LooksLike(blue));

  take_eraser();
  paint_regions();
  let_the_saves_land();
  EXPECT_FALSE(storage().exists("./saves/save_dogs.png"));
  EXPECT_EQ(storage().load_map("./saves/dogs.map"), ValueMap{});
  EXPECT_EQ(seen_in_gallery(), unpainted);
  EXPECT_EQ(painting().slots_tap_cnt(), 0);

  tap_button(the<ColoringBtnBack>());
  wait_for_room(rm_house);
  EXPECT_EQ(seen_in_frame(), bare_canvas);
  EXPECT_EQ(stored("coins"), 3);
}

}  // namespace
}  // namespace moss
