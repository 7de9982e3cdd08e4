/*
 * Checks levels from both ends: outlines written as text must bake into files that the game's
 * reader accepts, or fail with the right message, and the levels already baked must have ground
 * meshes that match their outlines. The first two tests draw a small moon theme and bake a course
 * on it; the last reads baked data and bakes nothing.
 */
#include "bake/baking.hpp"
#include "race/geometry/triangles.hpp"
#include "race/level/level_file.hpp"

namespace moss {
namespace {

class LevelOutlines : public Baking {
 protected:
  LevelOutlines() {
    const auto picture = [](const std::string& id, const std::string& box) {
      return fmt::format(R"(<g id="{}" data-box="{}"><rect width="9" height="9"/></g>)", id, box);
    };
    write_sheet("race/ground.svg", picture("assets/spr_ground_moon.png", "0 0 16 16") +
                                       picture("assets/spr_edge_moon.png", "0 0 16 8"));
    // The box runs from -30 to 30 in height, so the rock's foot lies 30 units below its origin.
    write_sheet("race/scenery_moon.svg", picture("race/decor/moon_rock.png", "-20 -30 40 60"));
  }

  std::string errors_of(const std::string& course) {
    project_.write("art/07_moon.level", "theme moon\n" + course);
    return errors();
  }
};

TEST_F(LevelOutlines, BecomeLevelsThatTheGameReads) {
  ASSERT_EQ(errors_of("back 900 rock\nflat 1000\nslope 2000 -200 # down\n  2000 cannon 300 600\n"), "");
  const LevelFile level = read_level(read_file(packaged(level_file_name(7))).value());

  // The course names only the cannon; the second object is the finish, which the baking adds.
  ASSERT_EQ(level.data.objects.size(), 2);
  const ObjectRecord& cannon = level.data.objects[0];
  EXPECT_LT(point_distance(cannon.world_pos, {7000, 389}), 2);
  // This part stands at 7000 - 600 = 6400, and 600 is the last number on the cannon's line.
  EXPECT_EQ(cannon.objects.at(0).objects.at(0).world_pos.x, 6400);
  EXPECT_EQ(level.data.objects[1].obj_index, "obj_sp_finish");

  const SpriteRecord& rock = level.data.sprites.at(0);
  // The foot is 30 units below the origin before scaling, and is expected at 299, within half a
  // unit.
  EXPECT_NEAR(rock.world_pos.y + 30 * rock.scale, 289 + 10, 0.5) << "it stands on the ground";
}

TEST_F(LevelOutlines, SayWhichLineIsWrong) {
  const std::pair<const char*, const char*> cases[]{
      {"slope 1000 300", "line 2: it climbs more steeply"},
      {"flat far", "line 2: \"far\" is not a number"},
      {"flat 900\n 10 dragon", "line 3: there is no such thing as \"dragon\""},
      {"flat 900\n 10 tickets", "line 3: \"tickets\" needs more numbers"},
      {"flat 900\n 10 up conus", "line 3: the last road does not reach here"},
      {"back 500 tree", "no picture race/decor/moon_tree.png"},
  };
  for (const auto& [course, error] : cases) EXPECT_THAT(errors_of(course), testing::HasSubstr(error));
}

TEST(ShippedLevels, HaveGroundWithoutHoles) {
  // The shoelace sum, measured from the first corner. For (0, 0), (4, 0), (0, 2) only the middle
  // step adds anything, 4 * 2 - 0 * 0 = 8, so the area is 4. The sign follows the winding, so a
  // triangle wound the other way takes area off the total.
  const auto area = [](std::span<const Vec2> corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i] - corners[0];
      const Vec2 b = corners[(i + 1) % corners.size()] - corners[0];
      twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
  };
  for (int number = 1; number <= 5; ++number) {
    const LevelFile level =
        read_level(read_file(POCKETMOSS_BAKED_DATA "/" + level_file_name(number)).value());
    for (const GroundRecord& ground : level.data.grounds) {
      const std::vector<Vertex> mesh = level.vertices.read(ground.vertex);
      const auto corner = [&](std::size_t i) { return Vec2{mesh[i].x, mesh[i].y}; };
      double covered = 0;
      // Each three vertices in a row are one triangle.
      for (std::size_t i = 0; i < mesh.size(); i += 3)
        covered += area(Triangle{corner(i), corner(i + 1), corner(i + 2)});
      // A hole would leave the triangles' sum short of the outline's area; 50 square units of
      // difference are allowed.
      EXPECT_NEAR(covered, area(ground.points), 50) << "level " << number << " at " << ground.world_pos.x;
    }
  }
}

}  // namespace
}  // namespace moss
