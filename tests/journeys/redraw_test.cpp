#include <cstdlib>
#include <functional>
#include <string_view>

#include "coloring/hint/coloring_help_map.hpp"
#include "coloring/screen/palette.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/effects/coin_bar.hpp"
#include "core/rooms/room_change.hpp"
#include "shell/gates/age_input_window.hpp"
#include "support/age_gate_test.hpp"

namespace moss {
namespace {

/// What the window showed in one frame of a run.
struct Frame {
  std::string_view scene;
  std::size_t picture;  ///< A digest of its pixels.
};

/// Plays the same first start twice: once drawing every frame whole, once drawing only what has changed, and
/// compares what the window shows in each frame of the two. The window keeps its pixels, or is swapped and
/// keeps none.
class Redrawing : public AgeGateTest, public testing::WithParamInterface<bool> {
 protected:
  Redrawing() {
    // The software driver's fast way with plain rectangles rounds by whatever else each tile of the screen
    // holds, which a clip changes, and its threads change from run to run. It is chosen when the process
    // first draws, which under CTest is in this test.
    ::setenv("LP_PERF", "no_rast_linear", 1);
    options.size = {640, 360};
  }

  std::vector<Frame> play(bool redraws_changes_only) {
    const TempFolder storage;
    options.storage = storage.path();
    options.date = first_day;
    options.draw = true;
    frames_.clear();
    launch_to_gate();
    host().device().keeps_pixels = GetParam();
    game().screen.redraws_changes_only = redraws_changes_only;
    script();
    EXPECT_THAT(game().missing_assets, testing::IsEmpty());
    quit();
    return std::move(frames_);
  }

  void film(std::string_view scene, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      step();
      const Image shot = game().renderer.read_window(host().device().size);
      frames_.push_back({scene, std::hash<std::string_view>{}(
                                    {reinterpret_cast<const char*>(shot.bytes.data()), shot.bytes.size()})});
    }
  }
  void film_until(std::string_view scene, const std::function<bool()>& reached) {
    for (int steps = 0; !reached(); ++steps) {
      ASSERT_LT(steps, patience) << scene;
      film(scene);
    }
  }
  void film_tap(std::string_view scene, Vec2 point) {
    session().touch_down(0, point);
    film(scene);
    input().touch_up(0);
    film(scene);
  }
  void film_drag(std::string_view scene, Vec2 from, Vec2 to, int steps) {
    session().touch_down(0, from);
    for (int done = 1; done <= steps; ++done) {
      film(scene);
      session().touch_move(0, approach(from, to, static_cast<double>(done) / steps));
    }
    input().touch_up(0);
    film(scene);
  }

  void script() {
    film("the field blinks", 10);
    film_tap("the year list opens", centre);
    film("the year list opens", 5);
    film_drag("the years scroll", row_below, centre + Vec2{0, -200}, 6);
    film_until("the years scroll", [&] { return list().is_at_rest(); });
    film_tap("the list closes", ok().bbox().centre());
    film_tap("into the egg", the<AgeInputConfirm>().bbox().centre());
    film_until("into the egg", [&] { return room() == rm_hatching && !session().is_in_transition(); });
    film_until("the egg hatches", [&] {
      film_tap("the egg hatches", screen_centre);
      return room() != rm_hatching;
    });
    film_until("a slide into the house", [&] { return !session().is_in_transition(); });

    film("the pet breathes", 20);
    film_drag("the camera scrolls", {800, 500}, {300, 500}, 8);
    film("the camera coasts", 20);
    ins_dlg(game(), "shop");
    film("a dialog opens", 15);
    close_dlg(game());
    film("a dialog closes", 15);
    get_coin_anim(game(), 5, screen_centre);
    film("the coins count up", 30);

    host().resize({800, 360});
    film("a wider window", 5);
    host().resize({640, 360});
    film("the window as it was", 5);
    host().resize({640, 360});
    film("a new window of the same size", 5);

    fade_to_room(game(), rm_race);
    film_until("a cross-fade into the race",
               [&] { return room() == rm_race && !session().is_in_transition(); });
    film("the race", 45);

    fade_to_room(game(), rm_painting);
    film_until("into the colouring", [&] { return room() == rm_painting && !session().is_in_transition(); });
    film_tap("colouring", the<ColoringColorBtn>().bbox().centre());
    film_tap("colouring", the<ColoringHelpMap>().spot_inside(0).value().fingertip);
    film("colouring", 20);
  }

 private:
  static constexpr DateTime first_day{2026, 6, 15, 12, 0, 0};

  std::vector<Frame> frames_;
};

TEST_P(Redrawing, ShowsInEveryFrameWhatDrawingEverythingShows) {
  const std::vector<Frame> whole = play(false);
  const std::vector<Frame> changes = play(true);
  ASSERT_EQ(changes.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    ASSERT_EQ(changes[i].scene, whole[i].scene) << "frame " << i;
    EXPECT_EQ(changes[i].picture, whole[i].picture) << "frame " << i << ": " << whole[i].scene;
  }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, Redrawing, testing::Bool(),
                         [](const auto& window) { return window.param ? "KeepingItsPixels" : "Swapped"; });

}  // namespace
}  // namespace moss
