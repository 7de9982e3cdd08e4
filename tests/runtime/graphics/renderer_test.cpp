/*
 * Draws simple shapes, sprites, meshes and shaders on the fixture's canvas and reads the pixels
 * back. Targets, views, clips, blends and shaders are scopes: each holds until its variable goes
 * out of scope and then gives way to what was set before, which is why the tests use nested
 * blocks. Without a view, one unit is one canvas pixel, so the expected boxes can be worked out by
 * hand.
 */
#include "runtime/graphics/drawing.hpp"

namespace moss {
namespace {

using namespace pixels;

TEST_F(Drawing, BlendModesCombineColourAndAlpha) {
  struct Case {
    Blend blend;
    Pixel over_blue;
    Pixel over_nothing;
  };
  const SpritePtr veil = sprite_of({"r"}, canvas_size);
  for (const auto& [blend, over_blue, over_nothing] :
       {Case{Blend::normal, {128, 0, 127, 255}, half_red},
        Case{Blend::additive, {128, 0, 255, 255}, half_red}, Case{Blend::off, half_red, half_red},
        Case{Blend::keep_alpha, {128, 0, 127, 255}, none}}) {
    // White at alpha 0 has to come out as four zeros, as premultiplied colours do, or the right
    // half would tint the results.
    renderer.clear(colors::white, 0);
    renderer.fill_rect({0, 0, 32, 64}, Color::rgb(0, 0, 255));
    const auto blending = renderer.use_blend(blend);
    // The veil is 128, 0, 0, 128. Normal leaves 255 - 128 = 127 of the blue, additive keeps all of
    // it, off replaces what was there, and keep_alpha leaves no mark where the canvas is empty.
    renderer.draw(veil, {0, 0});
    EXPECT_THAT(at(8, 8), IsAbout(over_blue));
    EXPECT_THAT(at(48, 8), IsAbout(over_nothing));
  }
}

TEST_F(Drawing, TheWindowShowsItsViewUprightInsideThePort) {
  renderer.draw(sprite_of({"RG", "BW"}, {32, 32}), {0, 0});
  const auto window = renderer.use_window(canvas_size, {8, 4, 40, 36}, {100, 100, 200, 200});
  renderer.clear(colors::black);
  // Larger than the view, so it would spill over the window if the port did not hold it in.
  renderer.fill_rect({0, 0, 300, 300}, colors::red);
  // The port shows 100 units on 32 pixels. The clip keeps 75 units, or 24 pixels, so the canvas
  // ends after row 4 + 24 - 1 = 27 and red follows.
  const auto clip = renderer.use_clip({100, 100, 200, 175});
  renderer.draw(canvas, {100, 100, 200, 200});

  const Image shot = renderer.read_window(canvas_size);
  EXPECT_EQ(pixel_at(shot, {39, 4}), green);
  EXPECT_EQ(pixel_at(shot, {8, 27}), blue);
  EXPECT_EQ(pixel_at(shot, {8, 28}), red);
  // These lie one pixel beyond the port's left, right, top and bottom edges.
  for (const Size outside : {Size{7, 20}, Size{40, 20}, Size{20, 3}, Size{20, 36}})
    EXPECT_EQ(pixel_at(shot, outside), (Pixel{0, 0, 0, 255}));
}

TEST_F(Drawing, ATargetInsideADiscardingOneStillDrawsAndScopesPutEverythingBack) {
  Surface inner({8, 8});
  {
    const auto unseen = renderer.use_target(canvas, whole_canvas, true);
    const auto adding = renderer.use_blend(Blend::additive);
    {
      const auto target = renderer.use_target(inner);
      renderer.clear(colors::lime);
      // The additive blend outside must not reach in here, or red over lime would turn yellow.
      renderer.fill_rect({0, 0, 8, 8}, colors::red);
    }
    renderer.clear(colors::white);
    renderer.fill_circle({32, 32}, 20, colors::white);
  }
  {
    const auto closer = renderer.use_view({0, 0, 32, 32});
    // The view doubles the size, so 8 units fill 16 pixels.
    renderer.draw(inner, {0, 0, 8, 8});
  }
  // Back to one pixel a unit, this carries the mark on from 16 to 20. The white circle would have
  // widened the box to 52 had it been drawn.
  renderer.fill_rect({16, 16, 20, 20}, colors::lime);
  EXPECT_EQ(at(15, 15), red);
  EXPECT_EQ(marked(), (Rect{0, 0, 20, 20}));
}

TEST_F(Drawing, ClipsNestInViewUnits) {
  const auto view = renderer.use_view({100, 100, 132, 132});
  const auto outer = renderer.use_clip({102, 104, 120, 120});
  {
    const auto inner = renderer.use_clip({110, 90, 130, 110});
    renderer.fill_rect({0, 0, 200, 200}, colors::red);
  }
  // Two pixels a unit: the clips meet in 110, 104 to 120, 110, which is 20, 8 to 40, 20 on the
  // canvas.
  EXPECT_EQ(marked(), (Rect{20, 8, 40, 20}));
  renderer.fill_rect({0, 0, 200, 200}, colors::red);
  EXPECT_EQ(marked(), (Rect{4, 8, 40, 40}));
}

TEST_F(Drawing, ReadsAndCopiesAreExactAndTransparentOutsideTheSurface) {
  renderer.draw(sprite_of({"Rr", "BW"}), {0, 0});
  const Image expected = image_of({"...", ".Rr", ".BW"});
  EXPECT_EQ(renderer.read(canvas, {-1, -1, 2, 2}).bytes, expected.bytes);

  Surface patch({4, 3});
  {
    const auto target = renderer.use_target(patch);
    renderer.clear(colors::lime);
  }
  // Transparent pixels are copied like the rest and replace the lime, which is left in column 0
  // alone.
  renderer.copy(canvas, {-1, -1, 2, 2}, patch, {1, 0});
  EXPECT_EQ(renderer.read(patch).bytes, image_of({"G...", "G.Rr", "G.BW"}).bytes);
}

TEST_F(Drawing, ASpriteOfASurfaceKeepsThatMoment) {
  renderer.fill_rect({0, 0, 32, 16}, colors::red);
  // Two pixels a unit make the red 16 by 8 units, so it is drawn from 10, 10 to 26, 18.
  const SpritePtr snapshot = renderer.to_sprite(canvas, 2);
  renderer.clear(colors::black, 0);
  renderer.draw(snapshot, {10, 10});
  EXPECT_EQ(snapshot->bounds(), (Rect{0, 0, 32, 32}));
  EXPECT_EQ(marked(), (Rect{10, 10, 26, 18}));
  EXPECT_TRUE(snapshot->covers({15, 7}));
  EXPECT_FALSE(snapshot->covers({15, 9}));
}

TEST_F(Drawing, CirclesAndLinesHaveTheirShapeAndOneCoatOfPaint) {
  renderer.fill_circle({20, 20}, 16, colors::red, 0.5);
  EXPECT_EQ(marked(), (Rect{4, 4, 36, 36}));
  EXPECT_EQ(at(6, 6), none);
  // If pieces of the circle overlapped, two half coats would give about 192 here instead of 128.
  for (int x = 5; x < 35; ++x) EXPECT_THAT(at(x, 18), IsAbout(half_red)) << x;

  renderer.clear(colors::black, 0);
  renderer.draw_line({10, 50}, {10, 20}, 4, colors::red);
  EXPECT_EQ(marked(), (Rect{8, 20, 12, 50}));
}

std::array<Vertex, 4> strip_over(const Rect& area, double repeats) {
  const auto corner = [&](double u, double v) {
    return Vertex::at(area.top_left() + Vec2{u, v} * area.size(), colors::white, 1, {u * repeats, v});
  };
  // In this order the first three and the last three corners each make a triangle of the strip,
  // and the two share a diagonal.
  return {corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)};
}

TEST_F(Drawing, MeshesRepeatTheirTextureAndKeepTheirPlaceInTheOrder) {
  renderer.fill_rect(whole_canvas, colors::white);
  renderer.draw(VertexBuffer(strip_over(whole_canvas, 2)), Primitive::triangle_strip,
                sprite_of({"RG"}, {16, 64}));
  renderer.fill_rect({0, 60, 64, 64}, colors::white);
  // The texture repeats every 32 pixels. Both points lie in the second round: 40 / 32 leaves 0.25,
  // in the red half, and 56 / 32 leaves 0.75, in the green.
  EXPECT_EQ(at(40, 50), red);
  EXPECT_EQ(at(56, 50), green);
  EXPECT_EQ(at(56, 62), white);
}

TEST_F(Drawing, AVertexShaderCanBringAMeshIntoView) {
  constexpr Shader shifted{
      .name = "shifted", .vertex = "uniform vec2 pos; vec2 place(vec2 position) { return position + pos; }"};
  const auto shading = renderer.use_shader(shifted);
  // Moves the mesh from 1000 to 0. Judged by its own corners it lies outside the canvas, so it
  // must not be skipped for that.
  renderer.set_uniform("pos", {-1000, 8});
  renderer.draw(VertexBuffer(strip_over({1000, 0, 1010, 10}, 1)), Primitive::triangle_strip, nullptr);
  EXPECT_EQ(marked(), (Rect{0, 8, 10, 18}));
  EXPECT_EQ(at(5, 12), white);
}

TEST_F(Drawing, AShaderSeesTheTintTheRoomAndTheUniformsOfEachDraw) {
  constexpr Shader lookup{.name = "lookup", .fragment = R"(
      uniform vec3 colors[128];
      uniform int offset;
      uniform float edge;
      vec4 shade() {
        if (v_position.x > edge) return vec4(0.0);
        return vec4(colors[int(v_tint.r * 255.0 + 0.5) + offset], 1.0);
      })"};
  std::array<float, 128 * 3> table{};
  // Entry 126 is green and entry 127 is blue.
  table[126 * 3 + 1] = table[127 * 3 + 2] = 1;
  const SpritePtr bar = sprite_of({"W"}, {64, 8});

  const auto view = renderer.use_view(whole_canvas.moved({500, 0}));
  const auto shading = renderer.use_shader(lookup);
  renderer.set_uniform("colors", table);
  renderer.set_uniform("edge", 520.0);
  // Setting a uniform the shader lacks must do no harm.
  renderer.set_uniform("not_there", 1);
  for (const int offset : {0, 1}) {
    renderer.set_uniform("offset", offset);
    // The tint's red, 126, picks the table entry, and the offset moves the second draw on to 127.
    // Both draws must see their own offset even if they are batched.
    renderer.draw(bar, {500, 8 * offset}, {.blend = Color::rgb(126, 255, 0)});
  }
  EXPECT_EQ(at(4, 4), green);
  EXPECT_EQ(at(4, 12), blue);
  EXPECT_EQ(marked(), (Rect{0, 0, 20, 16}));
}

TEST_F(Drawing, AShaderSamplesASecondTextureThatRepeats) {
  constexpr Shader grid{.name = "grid", .fragment = R"(
      uniform sampler2D s_grid;
      vec4 shade() { return plain() * texture(s_grid, v_position / 16.0); })"};
  const auto shading = renderer.use_shader(grid);
  // The sprite is let go as this line ends, so its texture must last until the draw without it.
  renderer.set_sampler("s_grid", *sprite_of({"RB"}, {8, 16}));
  renderer.draw(sprite_of({"W", "."}, {64, 32}), {0, 0});
  EXPECT_EQ(at(36, 4), red);
  EXPECT_EQ(at(44, 4), blue);
  EXPECT_EQ(at(44, 40), none);
}

TEST_F(Drawing, AFaultyShaderIsReportedByName) {
  EXPECT_THAT([&] { const auto shading = renderer.use_shader({.name = "faulty", .fragment = "nonsense"}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("faulty")));
  // The failed shader must leave the renderer able to draw as before.
  renderer.fill_rect(whole_canvas, colors::red);
  EXPECT_EQ(at(0, 0), red);
}

}  // namespace
}  // namespace moss
