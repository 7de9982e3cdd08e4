/*
 * Checks the geometry built for race levels: outlines cut into triangles, meshes and collision
 * shapes made from them, road and path strips, and the built-in level. Expected values are small
 * enough to work out by hand. Positions are kept relative to a piece and moved into the room when
 * vertices are made, which is why cached points and strip vertices differ by a fixed offset.
 */
#include <gmock/gmock.h>

#include "race/geometry/built_in_level.hpp"
#include "race/geometry/strips.hpp"
#include "race/geometry/triangles.hpp"

namespace moss {
namespace {

using Points = std::vector<Vec2>;

// Compares just x and y, so it accepts vertices as well as points.
MATCHER_P(IsAt, point, "") {
  return point_distance({arg.x, arg.y}, point) < 0.01;
}

// A full cut of n corners gives n - 2 triangles and leaves 2 corners, as the five corners with one
// on a straight edge show. The opposite winding and a flat line give no triangles and keep all 4.
TEST(EarClipping, CutsClockwiseOutlinesAndLeavesTheRest) {
  const struct {
    Points outline;
    std::vector<Triangle> triangles;
    std::size_t left;
  } cases[]{
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
       {{{{0, 0}, {10, 0}, {10, 10}}}, {{{0, 0}, {10, 10}, {0, 10}}}},
       2},
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {}, 4},
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}, 4},
      {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
       {{{{0, 0}, {5, 0}, {10, 0}}}, {{{0, 0}, {10, 0}, {10, 10}}}, {{{0, 0}, {10, 10}, {0, 10}}}},
       2},
      // An arrowhead: its first corner is convex, but holds the notch.
      {{{0, 0}, {10, 5}, {0, 10}, {4, 5}}, {{{{10, 5}, {0, 10}, {4, 5}}}, {{{10, 5}, {4, 5}, {0, 0}}}}, 2},
  };
  // Taken by value, because the cut removes corners from the outline it is given.
  for (auto test : cases) {
    std::vector<Triangle> triangles;
    tr_point_to_tris(test.outline, triangles);
    EXPECT_EQ(triangles, test.triangles);
    EXPECT_EQ(test.outline.size(), test.left);
  }
}

TEST(Triangles, AreTexturedInRoomSpaceAndSolidWhereTheyLie) {
  const std::vector<Triangle> triangles{{{{56, 12}, {100, 12}, {100, 50}}}};
  const std::vector<Vertex> mesh = tr_tris_to_trisarr_buffer({{200, 500}, colors::red}, triangles, 256);
  ASSERT_EQ(mesh.size(), 3);
  // The corner lands at 200 + 56 = 256 and 500 + 12 = 512. Divided by the texture size of 256,
  // that gives the coordinates 1 and 2, so neighbouring pieces share one continuous pattern.
  EXPECT_THAT(mesh[0], testing::FieldsAre(256, 512, 255, 0, 0, 255, 1, 2));

  const std::vector<Fixture> fixtures = tr_trisarr_to_static_fixture(triangles, 3);
  ASSERT_EQ(fixtures.size(), 1);
  EXPECT_THAT(std::get<Polygon>(fixtures[0].shape).points, testing::ElementsAreArray(triangles[0]));
  EXPECT_EQ(fixtures[0].material.collision_group, 3);
  EXPECT_EQ(fixtures[0].material.friction, 1);
}

// The two positions add up to an offset of (1000, 100). The road runs 256 to the right and then
// 512 down.
GroundRecord piece_with_road(bool closed) {
  GroundRecord piece;
  piece.origin_pos = {1000, 0};
  piece.local_pos = {0, 100};
  piece.roads.push_back({.points = {{-680, -80}, {-424, -80}, {-424, 432}}, .closed = closed});
  return piece;
}

constexpr StripTexture road_texture{.size = {256, 80}};

TEST(RoadStrip, AnOpenRoadFillsItsCacheAndThenUsesIt) {
  GroundRecord piece = piece_with_road(false);
  const std::vector<Vertex> strip = set_road_buff(piece, 0, road_texture);
  Points& cache = piece.roads[0].detail_points;
  // Two segments give four vertices each, with the pair at the bend repeated. The cache holds one
  // pair for each of the three points.
  ASSERT_EQ(strip.size(), 8);
  ASSERT_EQ(cache.size(), 6);
  EXPECT_THAT(cache[0], IsAt(Vec2{-680, -120}));
  EXPECT_THAT(cache[1], IsAt(Vec2{-680, -40}));
  // The cached (-680, -120) plus the offset. The edge lies 40 from the centre line, half the
  // texture's height.
  EXPECT_THAT(strip[0], IsAt(Vec2{320, -20}));
  EXPECT_THAT(strip[4], IsAt(Vec2{strip[2].x, strip[2].y}));
  EXPECT_THAT(strip[6], IsAt(Vec2{616, 532}));
  // The length of 256 + 512 is three textures of 256.
  EXPECT_FLOAT_EQ(strip[7].u, 3);
  EXPECT_FLOAT_EQ(strip[7].v, 1);

  // A changed cache point shows up in the next strip, which proves that the edges are not worked
  // out again.
  cache[0] = {1, 2};
  EXPECT_THAT(set_road_buff(piece, 0, road_texture)[0], IsAt(Vec2{1001, 102}));
}

TEST(RoadStrip, AClosedRoadEndsWhereItStartsAndIgnoresItsCache) {
  GroundRecord piece = piece_with_road(true);
  Points& cache = piece.roads[0].detail_points;
  // Already the right size, so a match in size alone must not keep these zeros.
  cache.assign(8, {0, 0});
  // The closing segment is the third, hence 3 times 4 vertices.
  EXPECT_EQ(set_road_buff(piece, 0, road_texture).size(), 12);
  ASSERT_EQ(cache.size(), 8);
  EXPECT_NEAR(point_distance(cache[0], cache[1]), 80, 0.01);
  EXPECT_THAT(cache[6], IsAt(cache[0]));
  EXPECT_THAT(cache[7], IsAt(cache[1]));
}

TEST(PathStrip, SwingsItsTextureAndDarkensDownhill) {
  const std::vector<PathPoint> points{{{0, 0}}, {{640, 0}}, {{1400, 760}}};
  PathGround ground{.ground_sprite = {.size = {512, 100}}, .path_road = {points, Path::Kind::straight}};
  vertex_refresh_path_game(ground, true, true, 7);

  std::vector<float> columns;
  // Takes the upper vertex of each column. Times 8, the texture position counts columns of 64, an
  // eighth of the sprite's 512. It swings back and forth instead of jumping to the start.
  for (std::size_t i = 0; i < ground.vertex.size(); i += 2) columns.push_back(ground.vertex[i].u * 8);
  EXPECT_THAT(columns,
              testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, 0, 1, 2, 3));
  EXPECT_THAT(ground.vertex[3], IsAt(Vec2{64, 100}));
  EXPECT_EQ(ground.vertex[3].red, 255);
  EXPECT_NEAR(ground.vertex.back().red, 0.55 * 255, 2);
  ASSERT_TRUE(ground.binded);
  // The collision line lies 7 below the path, as the last argument asks.
  EXPECT_THAT(std::get<Chain>(ground.binded->shape).points[0], IsAt(Vec2{0, 7}));
}

struct Census {
  int grounds = 0;
  int sprites = 0;

  // Goes down through the tree: each piece is counted and checked against its parent, then
  // searched for pieces of its own.
  void take(const LevelData& parent) {
    EXPECT_TRUE(parent.objects.empty());
    for (const GroundRecord& ground : parent.grounds) count(ground, parent, grounds);
    for (const SpriteRecord& sprite : parent.sprites) count(sprite, parent, sprites);
  }
  void count(const PieceRecord& piece, const LevelData& parent, int& total) {
    ++total;
    EXPECT_EQ(piece.origin_pos, parent.world_pos);
    EXPECT_EQ(piece.world_pos, parent.world_pos + piece.local_pos);
    take(piece);
  }
};

TEST(BuiltInLevel, IsAConsistentDescription) {
  const LevelData level = my_first_map_to_load();
  Census census;
  census.take(level);
  EXPECT_EQ(level.grounds.size(), 13);
  EXPECT_EQ(level.sprites.size(), 5);
  // One ground more than at the top level, so one is nested. Of the 31 sprites, 26 are.
  EXPECT_EQ(census.grounds, 14);
  EXPECT_EQ(census.sprites, 31);
  EXPECT_THAT(level.grounds[0].roads[0].detail_points, testing::SizeIs(10));
}

}  // namespace
}  // namespace moss
