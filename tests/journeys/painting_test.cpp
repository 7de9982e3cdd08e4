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

  ColoringGaleryBtn& dogs_tile() {
    return the<ColoringGaleryBtn>([](const auto& each) { return each.name == "dogs"; });
  }
  /// The sky on the picture's tile.
  Color seen_in_gallery() {
    tap_button(the<GoToRoom>());
    wait_for_room(rm_painting_gallery);
    const Color sky = seen_at(dogs_tile().position() + Vec2{-112, -62});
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

// The picture, and the big dog's head and its scarf on the colouring screen.
constexpr Vec2 picture_at{368, 353};
constexpr Vec2 head{365, 250};
constexpr Vec2 scarf{365, 385};

enum class Exit { back_key, back_arrow, gallery };

struct QuickExit {
  Exit exit;
  int steps_after_lifting;
};

void PrintTo(const QuickExit& exit, std::ostream* out) {
  constexpr const char* names[]{"BackKey", "BackArrow", "Gallery"};
  *out << names[static_cast<int>(exit.exit)] << exit.steps_after_lifting;
}

class QuickExitJourney : public PaintingJourney, public testing::WithParamInterface<QuickExit> {};

// The export is drawn over several frames after a tap; a child may be gone before they have passed.
TEST_P(QuickExitJourney, KeepsTheLastPaintOnDiskInTheGalleryAndOnTheWall) {
  const auto [exit, steps_after_lifting] = GetParam();
  set_stored("dogs_painted_proc", 1);
  go_to_the_frame();
  tap_the_frame();
  tap(head);
  tap(paint_blob(blue));
  if (exit == Exit::back_key) {
    tap(scarf);
    step(steps_after_lifting);
    press_key(Key::back);
  } else {
    tap(exit == Exit::gallery ? static_cast<Instance&>(the<GoToRoom>()) : the<ColoringBtnBack>());
    step(steps_after_lifting);
    tap(scarf);
  }
  wait_for_room(exit == Exit::gallery ? rm_painting_gallery : rm_house);

  painting_saves(game()).wait_for_all(game());
  const Image exported = decode_picture(storage().read(export_path("dogs")).value()).value();
  const auto in_export = [](Vec2 point) { return Size{point - picture_at + Vec2{316, 189}}; };
  EXPECT_THAT(color_at(exported, in_export(head)), LooksLike(orange));
  EXPECT_THAT(color_at(exported, in_export(scarf)), LooksLike(blue));

  // The tile and the frame show the painting smaller, around their middle.
  const auto [shown_at, scale] =
      exit == Exit::gallery ? std::pair(dogs_tile().position(), 0.39) : std::pair(frame().position(), 0.4);
  const auto seen_there = [&](Vec2 point) { return seen_at(shown_at + (point - picture_at) * scale); };
  EXPECT_THAT(seen_there(head), LooksLike(orange));
  EXPECT_THAT(seen_there(scarf), LooksLike(blue));
}

std::vector<QuickExit> quick_exits() {
  std::vector<QuickExit> exits;
  for (const Exit exit : {Exit::back_key, Exit::back_arrow, Exit::gallery}) {
    for (int steps = 0; steps < 8; ++steps) exits.push_back({exit, steps});
  }
  return exits;
}

INSTANTIATE_TEST_SUITE_P(Painting, QuickExitJourney, testing::ValuesIn(quick_exits()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace moss
