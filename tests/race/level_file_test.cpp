/*
 * Builds level files in memory, each a header, a JSON text and a block of vertices, and checks how
 * the reader and the race take sound, damaged and strange ones. The files start from one small
 * description, which is packed as it is or with a single value replaced or removed. Refusals are
 * checked on the bytes alone. The other tests write the bytes into a temporary data folder and
 * then enter the race, so a level has to be shipped before the room that loads it starts.
 */
#include <cstring>

#include <nlohmann/json.hpp>

#include "core/rooms/room_change.hpp"
#include "race/race_test.hpp"
#include "race/terrain/race_spr.hpp"
#include "race/terrain/terrain_obj.hpp"
#include "race/track/obstacles.hpp"
#include "race/track/tappables.hpp"

namespace moss {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

// Writes the same position as local and as world. For a nested record the two then disagree: the
// decor claims a world position of (10.4, -3.6) but is expected near x 3010, so its parent's place
// and its local position decide.
json piece(double x, double y, json keys) {
  keys["local_pos"] = keys["world_pos"] = {{"_x", x}, {"_y", y}};
  keys["_depth"] = 10;
  return keys;
}

/// A little of everything, around the start.
json small_level() {
  json decor =
      piece(10.4, -3.6, R"({"path": "race/spr_box.png", "global_name": "race_spr_box_png", "angle": 30,
      "scale": 2, "blend": [255, 0, 0], "view_y_adder": 0})"_json);
  // A vertex pair is a length and an offset in bytes into the vertex block: [60, 0] covers the
  // first three vertices at 20 bytes each, and [80, 60] the four after them.
  json ground =
      piece(3000.4, 289, R"({"spr_tex_name": "spr_ground_meadow", "blend": 16777215, "vertex": [60, 0],
      "points": [0, 0, 9000, 0, 9000, 500, 0, 500], "phy_act": true, "phy_triangles": 1, "phy_roads": 1,
      "_roads": [{"spr_tex_name": "spr_edge_meadow", "vertex": [80, 60], "points": [[0, 0], [9000, 0]]}]})"_json);
  // The bare 7 is not a sprite record, and the level is still expected to load with it in the
  // list.
  ground["sprites"] = {decor, 7};
  json balloons = piece(4100, 100, {{"obj_index", "obj_sp_ballons"}});
  balloons["objects"] = {
      piece(-150, 100, {{"obj_index", "obj_sp_trigger"}, {"xscale", 100}, {"yscale", 200}})};
  const json road = piece(3900, 270, R"({"obj_index": "obj_sp_road", "vertexes": [[80, 60], [40, 0]],
      "road_tex_name": "spr_road_planks", "road_tex_t_name": "spr_road_under",
      "detail_points": [[0, 0], [500, -20]], "phy_height": 10})"_json);
  return {{"grounds", {ground}},
          {"objects",
           {balloons, road, piece(4300, 250, {{"obj_index", "obj_sp_lava"}, {"angle", 15}}),
            piece(4050, 200, {{"obj_index", "obj_sp_box"}}),
            piece(4000, 200, {{"obj_index", "obj_sp_ufo"}, {"procent_to_spawn", 100}}),
            piece(0, 0, {{"obj_index", "obj_sp_dragon"}})}}};
}

// Packs a description as the reader expects it. The first eight header bytes hold the length of
// the JSON text in the machine's own byte order, the rest is filler, and the vertex block follows
// the text directly.
std::string file_of(const json& description) {
  const std::string text = description.dump();
  const std::uint64_t length = text.size();
  std::string header(LevelFile::header_size, '?');
  std::memcpy(header.data(), &length, sizeof length);

  VertexBlob blob;
  for (int i = 0; i < 7; ++i)
    blob.append({{Vertex::at({3800 + 80 * i, 200 + 150 * (i % 2)}, {}, 1, {i, i % 2})}});
  return header + text + blob.bytes();
}

// The pointer must name a place that exists in the small level: indexing creates a missing key
// silently, so a misspelt path would add a value instead of replacing one.
std::string changed(const char* where, const json& value) {
  json level = small_level();
  level[json::json_pointer(where)] = value;
  return file_of(level);
}

// Unlike an assignment, a JSON patch throws when the path to remove is absent, so a stale path
// makes the test fail.
std::string without(const char* where) {
  return file_of(small_level().patch({{{"op", "remove"}, {"path", where}}}));
}

TEST(LevelFiles, AreRefusedWithTheirFault) {
  // Ends up as 21 lava records, each inside the next, which has to exceed the depth that the
  // reader accepts.
  json deep = piece(0, 0, {{"obj_index", "obj_sp_lava"}});
  for (int i = 0; i < 20; ++i)
    deep = piece(0, 0, {{"obj_index", "obj_sp_lava"}, {"objects", json::array({deep})}});
  const std::string sound = file_of(small_level());

  // Each case spoils one thing and names a part of the message it must give. Eight 0xFF bytes make
  // the largest 64-bit length, which would wrap round if the header size were added to it. Byte 64
  // is taken to be the opening brace of the JSON, so the case depends on a 64-byte header. A
  // length of 50 is no multiple of 20, and object 4 is the ufo.
  const std::pair<std::string, const char*> cases[]{
      {"short", "shorter than its header"},
      {std::string(8, '\xFF') + sound.substr(8), "shorter than its header says"},
      {sound.substr(0, 64) + "[" + sound.substr(65), "not a JSON object"},
      {sound.substr(0, sound.size() - 1), "vertex block"},
      {sound.substr(0, sound.size() - 4) + "\xFF\xFF\xFF\xFF", "out of range"},
      {changed("/grounds/0/vertex", {50, 0}), "whole vertices"},
      {changed("/grounds/0/vertex", {60, -20}), "out of range"},
      {changed("/grounds/0/local_pos/_x", 1e30), "\"_x\": a number is out of range"},
      {changed("/grounds/0/spr_tex_name", "../ui/base"), "not the name of a sprite"},
      {changed("/grounds/0/sprites/0/path", "../../secret.png"), "not a packaged picture"},
      {changed("/grounds/0/_roads/0/points/1", {5}), "too short"},
      {changed("/objects/0", deep), "nested too deeply"},
      {without("/grounds/0/sprites/0/view_y_adder"), "\"view_y_adder\": it is missing"},
      {without("/objects/4/procent_to_spawn"), "\"procent_to_spawn\": it is missing"},
  };
  for (const auto& [bytes, fault] : cases) {
    EXPECT_THAT([&] { read_level(bytes); }, testing::ThrowsMessage<LevelError>(HasSubstr(fault)));
  }
}

/// The game with levels of the test's own.
class OwnLevels : public RaceTest {
 protected:
  OwnLevels() {
    // The maps folder is not linked, so that shipping a level writes into the temporary folder and
    // not through a link into the real data. The loop has to finish before the data path is
    // switched, since it reads the old one.
    for (const auto& entry : std::filesystem::directory_iterator(options.data)) {
      if (entry.path().filename() != "maps") create_symlink(entry.path(), data_ / entry.path().filename());
    }
    options.data = data_.path();
  }

  void ship(int number, const std::string& bytes) const { data_.write(level_file_name(number), bytes); }

 private:
  TempFolder data_;
};

TEST_F(OwnLevels, SpawnEveryRecordWhereItBelongs) {
  ship(1, file_of(small_level()));
  enter_race();
  EXPECT_FALSE(race_fields(game()).load_buffer);
  // An unknown kind is logged and passed over; the records around it still spawn.
  EXPECT_THAT(take_log(), Contains("unknown level object obj_sp_dragon"));

  const auto& ground = the<TerrainObj>();
  EXPECT_EQ(ground.position(), Vec2(3000, 289));
  // Both kinds of collision shape are asked for. The outline has four corners and gives four
  // shapes, while the road line has just one segment.
  EXPECT_EQ(ground.fixtures->shape_count(), 4) << "the outline wins over the roads";

  const auto& decor = the<RaceSpr>();
  // The local offset (10.4, -3.6) becomes (10, -4) and is added to the unrounded origin (3000.4,
  // 289), which gives (3010.4, 285). Adding it to the ground's own rounded position would give x
  // 3010.
  EXPECT_EQ(decor.position(), Vec2(3010.4, 285));
  EXPECT_EQ(decor.data->origin_pos, Vec2(3000.4, 289));
  EXPECT_THAT(decor.look, testing::FieldsAre(0, Vec2(2, 2), 30, colors::red, 1));
  EXPECT_EQ(the<SpTrigger>().parrent.get(), &the<SpBallons>());

  // The tilt from the record shows up one step after the spawn, not with it.
  EXPECT_EQ(the<SpLava>().look.angle, 0);
  step();
  EXPECT_EQ(the<SpLava>().look.angle, 15);
}

TEST_F(OwnLevels, AnOffsetMovesThePiecesAndTheirMeshes) {
  ship(1, file_of(json::object()));
  ship(2, file_of({{"grounds", small_level()["grounds"]}}));
  enter_race();
  step(3);
  const Image sky = screenshot();

  // The meshes are baked at the start, and the camera is moved away with them.
  const Vec2 offset{20000, 0};
  map_spawn_from_buffer_file(the<TerrainController>(), "maps/map_02_buffer", offset);
  EXPECT_EQ(the<TerrainObj>().position(), Vec2(23000, 289));
  EXPECT_EQ(the<RaceSpr>().shader_pos_sm, offset);

  // Without this the camera would go on following the car. The small view is centred inside the
  // ground's baked triangle (3800, 200), (3880, 350), (3960, 200), moved by the offset, so the
  // middle pixel shows ground.
  car().camera.cam_follow = false;
  world_camera(world()) = Rect::around(Vec2{3880, 260} + offset, {16, 9});
  const Image with_ground = screenshot();
  the<TerrainObj>().destroy();
  const std::size_t middle = sky.offset(sky.size / 2);
  EXPECT_NE(with_ground.bytes[middle + 2], screenshot().bytes[middle + 2]);
}

TEST_F(OwnLevels, ABrokenLevelGivesWayToTheFirst) {
  ship(1, file_of(small_level()));
  ship(2, "rubbish");
  enter_race(2);
  EXPECT_THAT(take_log(), testing::IsSupersetOf({HasSubstr("broken level maps/map_02_buffer.txt"),
                                                 HasSubstr("load map maps/map_01_buffer.txt")}));
  EXPECT_EQ(count<TerrainObj>(), 1);
  // The chosen level stays 2 even though the first one is played in its place.
  EXPECT_EQ(race_fields(game()).race_cur_map, 2);
}

TEST_F(OwnLevels, WithoutASoundFirstLevelTheRaceIsLeft) {
  // Nothing is shipped here, so level 3 and the fallback to level 1 both fail, and the race has to
  // end in the selection room.
  launch_bare();
  race_fields(game()).race_cur_map = 3;
  fade_to_room(game(), rm_race);
  wait_for_room(rm_select_mini_game);
  EXPECT_THAT(take_log(), Contains(HasSubstr("broken level maps/map_01_buffer.txt")));
}

TEST_F(OwnLevels, TruncatedAndMutatedFilesNeverCrash) {
  const std::string sound = file_of(small_level());
  for (std::size_t size = 0; size < sound.size(); ++size) {
    EXPECT_THROW(read_level(sound.substr(0, size)), LevelError) << size;
  }

  // Random bytes mostly break the JSON, so each value is also swapped for one that is sound but strange.
  std::vector<std::string> mutants;
  // The fixed seed gives the same mutants in each run.
  Random random(1);
  for (int i = 0; i < 300; ++i) {
    std::string& mutant = mutants.emplace_back(sound);
    mutant[random.integer(0, static_cast<int>(sound.size()) - 1)] = static_cast<char>(random.integer(0, 255));
  }
  // Flattening turns each leaf into a pair of JSON pointer and value, and the pointer is just what
  // the helper takes. The result needs a name because items() merely refers to the object it
  // walks.
  const json values = small_level().flatten();
  for (const auto& value : values.items()) {
    for (const json& strange : R"([0, -1e7, 1e7, "anim_char", null])"_json) {
      mutants.push_back(changed(value.key().c_str(), strange));
    }
  }

  options.size = {160, 90};
  ship(1, sound);
  enter_race();
  int played = 0;
  for (const std::string& mutant : mutants) {
    try {
      read_level(mutant);
    } catch (const LevelError&) {
      // A refusal is a valid outcome; a mutant that is accepted must also survive being played and
      // drawn.
      continue;
    }
    ship(1, mutant);
    world().restart_room();
    step(8);
    screenshot();
    ++played;
  }
  // Guards against an empty success, in which nearly all mutants are refused and hardly one is
  // played.
  EXPECT_GT(played, 100);
}

}  // namespace
}  // namespace moss
