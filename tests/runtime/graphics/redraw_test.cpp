/*
 * Checks that redrawing just the changed parts of a surface gives the same pixels as drawing the
 * frame whole. The fixture runs each picture on a surface that keeps its pixels and on a fresh
 * one, compares the two, and leaves the parts redrawn in the damage for the test to look at. What
 * carries over between frames is the Redraw together with the surface it is used with, so the
 * order of frames within a test matters. The last two tests go without that comparison: one chains
 * two redrawn surfaces, the other checks the cover of rectangles by itself.
 */
#include <functional>

#include "runtime/graphics/drawing.hpp"
#include "runtime/graphics/gl/damage.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Shader tinted_by_uniform{.name = "tinted_by_uniform", .fragment = R"(
  uniform vec4 v_shade;
  vec4 shade() { return plain() * v_shade; }
)"};

using Picture = std::function<void(Renderer&)>;

/// Draws frames into a surface that keeps its pixels, and the same frames whole into one that starts afresh.
class Redrawing : public Drawing {
 protected:
  /// Gives what the redrawn surface then shows, which must be what drawing the frame whole shows.
  Image frame(const Picture& picture) {
    {
      // The picture runs here and again on the fresh surface, so it must draw the same thing both
      // times, including whatever it paints on other targets.
      const auto target = renderer.use_target(redrawn, whole_canvas, whole_canvas, redraw);
      picture(renderer);
    }
    Surface fresh(canvas_size);
    {
      const auto target = renderer.use_target(fresh);
      picture(renderer);
    }
    Image shown = renderer.read(redrawn);
    // Compared inside EXPECT_TRUE, as a failing EXPECT_EQ would try to print 64 * 64 * 4 = 16384
    // bytes a side.
    EXPECT_TRUE(shown.bytes == renderer.read(fresh).bytes) << "The redrawn surface shows something else.";
    return shown;
  }
  std::vector<Rect> damage() const { return {redraw.damage().begin(), redraw.damage().end()}; }
  bool is_damaged_at(Vec2 pixel) const {
    return std::ranges::any_of(redraw.damage(), [&](const Rect& part) { return part.contains(pixel); });
  }

  static void backdrop(Renderer& out) {
    out.clear(colors::white);
    out.fill_rect({0, 40, 64, 64}, Color::rgb(0, 0, 255));
  }

  Surface redrawn{canvas_size};
  Redraw redraw;
  SpritePtr dot = sprite_of({"RR", "RR"}, {4, 4});
};

TEST_F(Redrawing, AFrameLikeTheOneBeforeChangesNothing) {
  const Picture still = [&](Renderer& out) {
    backdrop(out);
    out.draw(dot, {8, 8});
  };
  frame(still);
  // Nothing was kept before the first frame, so it is drawn whole.
  EXPECT_THAT(damage(), ElementsAre(whole_canvas));
  frame(still);
  EXPECT_THAT(damage(), IsEmpty());
}

TEST_F(Redrawing, AMovedSpriteRedrawsWhereItWasAndWhereItIsAndNothingElse) {
  // The repeated 30 puts a frame without changes before the last move, which must still know where
  // the sprite stood. The damage checked below is that of the last frame, from 30 back to 8.
  for (const double x : {8, 30, 30, 8}) {
    frame([&](Renderer& out) {
      backdrop(out);
      out.draw(dot, {x, 8});
    });
  }
  EXPECT_TRUE(is_damaged_at({10, 10}));
  EXPECT_TRUE(is_damaged_at({32, 10}));
  EXPECT_FALSE(is_damaged_at({50, 50}));
  EXPECT_FALSE(is_damaged_at({20, 30}));
}

TEST_F(Redrawing, AStillSceneBehindAMovingSpriteIsKeptUntilItChanges) {
  Color band = Color::rgb(255, 0, 0);
  // Takes band by reference, so a new colour reaches the frames that follow, and x by value.
  const auto scene = [&](double x) {
    frame([&, x](Renderer& out) {
      backdrop(out);
      out.fill_rect({0, 0, 64, 24}, band);
      out.draw(dot, {x, 8});
    });
  };
  scene(8);
  scene(9);
  // Counts the draws of the latest frame and is no running total, or it could not fall below this
  // later.
  const int while_new = redraw.draws_made();
  // The dot moves in each of these frames. A still one would need no drawing and would prove
  // nothing about the scene behind.
  for (int step = 0; step < 10; ++step) scene(8 + step % 2);
  EXPECT_LT(redraw.draws_made(), while_new) << "The scene behind the sprite is drawn again.";

  // Each frame also compares its pixels with the frame drawn whole: here where the scene behind was not kept,
  scene(54);
  // and once the scene behind has changed.
  for (int step = 0; step < 10; ++step) scene(8 + step % 2);
  // The band covers rows 0 to 24 and the dot rows 8 to 16, so a kept scene that was out of date
  // would show red around the dot.
  band = colors::lime;
  scene(8);
  scene(9);
  band = Color::rgb(255, 0, 0);
  for (int step = 0; step < 10; ++step) scene(8 + step % 2);
}

/// Each case draws a first frame, then a second that differs in a way that only its pixels may show, and the
/// first again.
TEST_F(Redrawing, EveryChangeReachesThePixelsAndNoOtherDoes) {
  Surface target({16, 16});
  // Has a scope of its own, so a picture can call it halfway and go on drawing where it was.
  const auto paint_target = [&](Color color) {
    const auto into = renderer.use_target(target);
    renderer.clear(color);
  };
  struct Case {
    const char* change;
    Picture first;
    Picture second;
    bool draws_a_target = false;  ///< Then nothing can tell that a frame repeats the one before.
  };
  const auto with_dot = [&](Vec2 at, const Look& look = {}) {
    // Copies the place and the look, because the picture is called long after this call, and a
    // default look, has ended.
    return [=, this](Renderer& out) {
      backdrop(out);
      out.draw(dot, at, look);
    };
  };
  const auto shaded = [&](double red) {
    return [=, this](Renderer& out) {
      backdrop(out);
      const auto shader = out.use_shader(tinted_by_uniform);
      out.set_uniform("v_shade", {red, 1.0, 1.0, 1.0});
      out.draw(dot, {20, 20});
    };
  };
  const auto showing_target = [&](Color color) {
    // The target and its painter are held by reference and have to outlive the cases. The colour
    // is copied.
    return [=, &target, &paint_target](Renderer& out) {
      paint_target(color);
      backdrop(out);
      out.draw(target, {20, 20, 36, 36});
    };
  };
  const Case cases[] = {
      {"a sprite's tint", with_dot({20, 20}), with_dot({20, 20}, {.blend = colors::lime})},
      {"its opacity", with_dot({20, 20}), with_dot({20, 20}, {.alpha = 0.5})},
      {"its turn", with_dot({20, 20}), with_dot({20, 20}, {.angle = 30})},
      {"a uniform", shaded(1), shaded(0.25)},
      {"a target drawn in the frame", showing_target(colors::red), showing_target(colors::lime), true},
      {"a target drawn on after it was shown",
       [&](Renderer& out) {
         backdrop(out);
         paint_target(colors::red);
         out.draw(target, {20, 20, 36, 36});
       },
       [&](Renderer& out) {
         backdrop(out);
         paint_target(colors::red);
         out.draw(target, {20, 20, 36, 36});
         // The target shown at 20, 20 must stay red, although the target is lime by the end of the
         // frame.
         paint_target(colors::lime);
         out.draw(target, {40, 4, 56, 20});
       },
       true},
      {"a text",
       [&](Renderer& out) {
         backdrop(out);
         out.draw_text("1983", {4, 4}, {.color = colors::black});
       },
       [&](Renderer& out) {
         backdrop(out);
         out.draw_text("1984", {4, 4}, {.color = colors::black});
       }},
      {"a blend",
       [&](Renderer& out) {
         backdrop(out);
         out.draw(dot, {20, 36});
       },
       [&](Renderer& out) {
         backdrop(out);
         // The dot spans rows 36 to 44 and the blue starts at 40. Red added to white stays white
         // and added to blue gives magenta, where the normal blend gives red in both.
         const auto adding = out.use_blend(Blend::additive);
         out.draw(dot, {20, 36});
       }},
      {"a clip",
       [&](Renderer& out) {
         backdrop(out);
         out.draw(dot, {20, 20});
       },
       [&](Renderer& out) {
         backdrop(out);
         // Leaves the left four columns of the dot, which spans 20 to 28.
         const auto clip = out.use_clip({0, 0, 24, 64});
         out.draw(dot, {20, 20});
       }},
      {"a draw more", with_dot({20, 20}),
       [&](Renderer& out) {
         with_dot({20, 20})(out);
         out.fill_circle({50, 10}, 6, colors::lime);
       }},
  };
  for (const auto& [change, first, second, draws_a_target] : cases) {
    SCOPED_TRACE(change);
    // Starts the case without anything kept from the one before, though the surface still holds
    // its old pixels.
    redraw.forget();
    const Image before = frame(first);
    EXPECT_TRUE(frame(second).bytes != before.bytes);
    EXPECT_TRUE(frame(first).bytes == before.bytes);
    // Repeats the frame just drawn, so the damage looked at next is that of a frame without
    // changes.
    frame(first);
    if (!draws_a_target) {
      EXPECT_THAT(damage(), IsEmpty());
    }
  }
}

TEST_F(Redrawing, ASurfaceThatShowsARedrawnOneRedrawsOnlyWhereThatChanged) {
  Surface window({64, 64});
  Redraw window_redraw;
  const auto show = [&](double x) {
    {
      const auto target = renderer.use_target(redrawn, whole_canvas, whole_canvas, redraw);
      backdrop(renderer);
      renderer.draw(dot, {x, 8});
    }
    const auto target = renderer.use_target(window, whole_canvas, whole_canvas, window_redraw);
    const auto copy = renderer.use_blend(Blend::off);
    // This draw is the same in each frame, so the window can learn of a change just from what was
    // redrawn in the surface it shows.
    renderer.draw(redrawn, whole_canvas);
  };
  show(8);
  show(8);
  EXPECT_THAT(window_redraw.damage(), IsEmpty());
  show(12);
  ASSERT_EQ(window_redraw.damage().size(), 1);
  // The dot went from columns 8 to 16 to columns 12 to 20. The point at 10 lies in the old place
  // alone and the one at 18 in the new. Both places together are 12 by 8, and the limit of 20 by
  // 20 leaves room for a margin.
  const Rect part = window_redraw.damage().front();
  EXPECT_TRUE(part.contains({10, 10}) && part.contains({18, 14}));
  EXPECT_LT(part.width() * part.height(), 20 * 20);
  EXPECT_TRUE(renderer.read(window).bytes == renderer.read(redrawn).bytes);
}

TEST(Damage, ACoverJoinsWhatOverlapsAndKeepsToTheWholeAndTheCount) {
  const Rect whole{0, 0, 100, 100};
  EXPECT_THAT(disjoint_cover(std::vector<Rect>{{0, 0, 10, 10}, {5, 5, 15, 15}, {50, 50, 60, 60}}, whole, 4),
              ElementsAre(Rect{0, 0, 15, 15}, Rect{50, 50, 60, 60}));
  // Side by side, two make one at no cost.
  EXPECT_THAT(disjoint_cover(std::vector<Rect>{{0, 0, 10, 10}, {10, 0, 20, 10}}, whole, 4),
              ElementsAre(Rect{0, 0, 20, 10}));
  EXPECT_THAT(disjoint_cover(std::vector<Rect>{{-20, 90, 5, 120}}, whole, 4),
              ElementsAre(Rect{0, 90, 5, 100}));
  // A part that takes 8100 of the 10000 units is widened to the whole.
  EXPECT_THAT(disjoint_cover(std::vector<Rect>{{0, 0, 90, 90}}, whole, 4), ElementsAre(whole));

  std::vector<Rect> scattered(9);
  // Each spot is 4 wide and starts 11 after the last, so none touch and the limit of three forces
  // joins that cost area.
  for (int i = 0; i < 9; ++i) scattered[i] = Rect::at({i * 11.0, (i % 3) * 30.0}, {4, 4});
  const std::vector<Rect> cover = disjoint_cover(scattered, whole, 3);
  EXPECT_EQ(cover.size(), 3);
  for (const Rect& spot : scattered) {
    // Cropping the spot to a part gives the spot back just when the part holds all of it, so no
    // spot may be split between parts.
    EXPECT_TRUE(std::ranges::any_of(cover, [&](const Rect& part) { return part.cropped(spot) == spot; }));
  }
  // Parts may share an edge but no area, or pixels there would be drawn twice.
  for (std::size_t i = 0; i < cover.size(); ++i)
    for (std::size_t j = i + 1; j < cover.size(); ++j) EXPECT_FALSE(cover[i].cropped(cover[j]).has_area());
}

}  // namespace
}  // namespace moss
