/*
 * Checks how a window's shape becomes a view, how one room gives way to another on screen, and how
 * sprites, texts and digits are sized and cached. The room changes are read from screenshots: two
 * rooms are each filled with one flat colour, so a single pixel tells which room shows there and
 * how strongly. The sprite and text tests need only a bare launch.
 */
#include "core/buttons/btn.hpp"
#include "core/drawing/numbers.hpp"
#include "core/rooms/swap_room.hpp"
#include "core/text/text_sprite.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

TEST(View, FitsEveryWindowShape) {
  struct Case {
    Size window;
    Vec2 view, corner, port;
  };
  // All these views share the centre (512, 287.5), so the corner follows from the size: 1277.78
  // wide gives 512 - 638.89 = -126.89. A tall window gets the same answer as the wide one with its
  // sides swapped. Beyond the widest and the squarest shape allowed the port is smaller than the
  // window: 1725x575 is cut to 1440x575, and 640x640 to 640x500.
  for (const Case& c : {
           Case{{1280, 720}, {1024, 576}, {0, -0.5}, {1280, 720}},
           Case{{1600, 720}, {1277.78, 575}, {-126.89, 0}, {1600, 720}},
           Case{{720, 1600}, {1277.78, 575}, {-126.89, 0}, {1600, 720}},
           Case{{1024, 768}, {1024, 768}, {0, -96.5}, {1024, 768}},
           Case{{1725, 575}, {1440, 575}, {-208, 0}, {1440, 575}},
           Case{{640, 640}, {1024, 800}, {0, -112.5}, {640, 500}},
       }) {
    const ViewFields view = *fit_view(c.window);
    EXPECT_LT(point_distance(view.size(), c.view), 0.01) << c.window.x << "x" << c.window.y;
    EXPECT_LT(point_distance(view.top_left(), c.corner), 0.01) << c.window.x << "x" << c.window.y;
    EXPECT_LT(point_distance({view.display_w, view.display_h}, c.port), 0.01)
        << c.window.x << "x" << c.window.y;
  }
  // A window without height has no ratio, so there is no view to dereference.
  EXPECT_FALSE(fit_view({800, 0}));
}

constexpr RoomId red_room{"red"};
constexpr RoomId blue_room{"blue"};

struct Wall : GameObject {
  void on_draw(Renderer& renderer) override { renderer.fill_rect(view().rect(), look.blend); }
};

class RoomChange : public GameTest {
 protected:
  // The options have to be set before the launch, and both rooms defined before the first go_to.
  // Drawing is switched on because these tests read pixels.
  void start(Size window) {
    options.size = window;
    options.draw = true;
    launch_bare();
    define(red_room, colors::red);
    define(blue_room, Color::rgb(0, 0, 255));
    go_to(red_room);
  }

  void define(RoomId room, Color color) {
    // The lambda builds the room on entry: the view is set up before the wall, which fills
    // whatever rectangle the view has when it draws.
    world().define_room({room, {ref_width, ref_height}, [this, color] {
                           setup_view(game());
                           instance_create<Wall>(game(), {0, 0}).look.blend = color;
                         }});
  }

  /// At a share of the picture's width, half way down.
  static Color color_at(const Image& picture, double share) {
    // Uses width - 1 so that a share of 1 lands on the last column instead of one past it. Each
    // pixel takes four bytes, of which the first three are read.
    const int column = to_int(share * (picture.size.x - 1));
    const std::uint8_t* pixel = &picture.bytes[4 * (picture.size.y / 2 * picture.size.x + column)];
    return Color::rgb(pixel[0], pixel[1], pixel[2]);
  }
};

TEST_F(RoomChange, ACrossFadeWithFreeingNeverShowsABlankFrame) {
  start({320, 180});
  the<Wall>().destroy();  // As the last dialog of a room does.
  fade_to_room(game(), blue_room);
  std::vector<int> tenths_of_blue;
  for (int frame = 0; frame < 13; ++frame) {
    const Color color = color_at(screenshot(), 0.5);
    // Red and blue have no green, and any blend of the two keeps a sum near 255. A black frame
    // would give 0 here, and a white one would show green.
    EXPECT_EQ(color.green(), 0);
    EXPECT_NEAR(color.red() + color.blue(), 255, 3);
    // Counts in tenths of 255: blue 0 gives 0.5, taken as 0, and blue 255 gives 10.5, taken as 10.
    tenths_of_blue.push_back(to_int(color.blue() / 25.5 + 0.5));
  }
  EXPECT_THAT(tenths_of_blue, ElementsAre(0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10));
  EXPECT_EQ(count<SwapRoom>() + count<FreeResTransition>(), 0);
}

TEST_F(RoomChange, TheSlideBringsTheNewRoomInFromTheRightInsideThePort) {
  // Three times as wide as high is more than the view allows, so the port is about 451 of the 540
  // pixels wide, with a black bar of some 45 on either side. Shares 0 and 1 fall in the bars.
  start({540, 180});
  room_goto_ext(game(), blue_room, TransitionMode::blurred_slide);
  step(12);
  const Image half_way = screenshot();
  EXPECT_EQ(color_at(half_way, 0), colors::black);
  EXPECT_EQ(color_at(half_way, 0.3), colors::red);
  EXPECT_EQ(color_at(half_way, 0.7), Color::rgb(0, 0, 255));
  EXPECT_EQ(color_at(half_way, 1), colors::black);
  EXPECT_EQ(step_until([&] { return count<SwapRoom>() == 0; }), 12);
}

TEST_F(RoomChange, ButtonsMoveOutToTheEdges) {
  // This has the shape of 1600x720, so the view reaches 126.89 past the 1024 wide layout on both
  // sides. A button at exactly 512 counts as one of the left half.
  start({400, 180});
  auto& right = instance_create<Btn>(game(), {900, 50});
  auto& centre = instance_create<Btn>(game(), {512, 50});
  align_ui(right);
  align_ui(centre);
  EXPECT_NEAR(right.x, 900 + 126.89, 0.01);
  EXPECT_NEAR(centre.x, 512 - 126.89, 0.01);
}

using SpriteFiles = GameTest;

TEST_F(SpriteFiles, AreCachedByNameUntilAFreeingRoomChange) {
  launch_bare();
  // Held weakly, so that only the cache can keep the sprite alive and expiry shows when it lets
  // go.
  const std::weak_ptr<Sprite> coin = loadSprite(game(), "UI/icons/coin.png", "thing");
  // The last argument is the key: another path under the same name returns the first sprite.
  EXPECT_EQ(loadSprite(game(), "ui/base.png", "thing"), coin.lock());
  EXPECT_EQ(coin.lock()->origin(), coin.lock()->size() / 2.0);

  room_goto_ext(game(), rm_bare, TransitionMode::none);
  step();
  EXPECT_FALSE(coin.expired());
  go_to(rm_bare);
  EXPECT_TRUE(coin.expired());
}

TEST_F(SpriteFiles, ThatFailFallBackForTheWholeRun) {
  launch_bare();
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_EQ(loadSprite(game(), "lost.png", "picture"), sprite_asset(game(), "spr_gear"));
    EXPECT_EQ(loadSprite(game(), "lost.json", "rig"), sprite_asset(game(), "skeleton_fake"));
    go_to(rm_bare);
  }
  EXPECT_THAT(host().device().message_boxes.take(), ElementsAre("sprite load error: lost.png"));
  EXPECT_THAT(take_log(), testing::Contains("sprite load error: lost.json").Times(4));
  EXPECT_THAT(game().missing_assets, ElementsAre("lost.json", "lost.png"));
}

TEST_F(SpriteFiles, AStoredOneThatIsDamagedIsSetAsideSoThatTheNextRunMeetsNoError) {
  storage_folder().write("saves/painting.png", "scribbles");
  launch_bare();
  EXPECT_EQ(loadSprite(game(), "./saves/painting.png", "painting"), sprite_asset(game(), "spr_gear"));
  EXPECT_FALSE(storage().exists("saves/painting.png"));
  EXPECT_EQ(storage().read("saves/painting.png.damaged"), "scribbles");
}

using Texts = GameTest;

TEST_F(Texts, AreCentredOnTheirInkAndShrinkToFit) {
  launch_bare();
  // The leading spaces have no ink and must not shift the centre.
  EXPECT_EQ(_text_to_sprite(game(), "  ace", 40)->bounds().centre(), Vec2(0, 0));

  const SpritePtr fitted = kvt_resize(game(), 60, "Hinterlasse eine Beurteilung", centred_bold, 200, 100);
  EXPECT_LE(fitted->width(), 200);
  EXPECT_LE(fitted->height(), 100);
  EXPECT_GT(fitted->width(), 150);
  // When the box is too small, the text stays wider than asked, so callers cannot take the limit
  // as a promise.
  EXPECT_GT(kvt_resize(game(), 60, "Unfittable", centred_bold, 5, 5)->width(), 5);
}

TEST(Digits, ShrinkToTheWidthAndSpreadWithTheScale) {
  EXPECT_EQ(lay_out_digits(2, 100, {.max_width = 56}, 1).digit_scale, 1);
  // A digit is 21 wide here: two take 42 and fit into 56, three take 63 and shrink by 56/63. At
  // scale 2 a pair is 84 wide and, centred on 100, starts at 58. Ending at 100 at scale 1 gives 58
  // too.
  EXPECT_DOUBLE_EQ(lay_out_digits(3, 100, {.max_width = 56}, 1).digit_scale, 56.0 / 63);
  EXPECT_EQ(lay_out_digits(2, 100, {.max_width = 56}, 2).left, 58);
  EXPECT_EQ(lay_out_digits(2, 100, {.max_width = 56, .align = NumberAlign::end}, 1).left, 58);
}

}  // namespace
}  // namespace moss
