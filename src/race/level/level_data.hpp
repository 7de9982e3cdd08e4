#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/math/color.hpp"
#include "runtime/math/geometry.hpp"

namespace moss {

/// Where the car starts, in every level.
inline constexpr Vec2 car_start{4000, 288};

using PointRecord = Vec2;

/// A run of bytes in a level's vertex block.
struct VertexSlice {
  std::size_t size = 0;
  std::size_t offset = 0;
};

struct GroundRecord;
struct SpriteRecord;
struct ObjectRecord;

/// What a level holds, and equally what any of its records holds nested.
struct LevelData {
  PointRecord world_pos{0, 0};  ///< The origin of the records below.
  std::vector<GroundRecord> grounds;
  std::vector<SpriteRecord> sprites;
  std::vector<ObjectRecord> objects;
};

struct PieceRecord : LevelData {
  PointRecord local_pos{0, 0};
  PointRecord origin_pos{0, 0};  ///< The parent's `world_pos`.
  double depth = 0;

  /// An editor's notes, which are neither read from a file nor used by the race.
  std::string type;
  int layer = 0;
  std::string tag;
};

/// A strip along the edge of a ground. Its points are relative to the ground.
struct RoadRecord {
  std::string spr_tex_name;
  VertexSlice vertex;
  std::vector<Vec2> points;
  bool closed = false;
  std::vector<Vec2> detail_points;  ///< The corners of the strip, as set_road_buff remembers them.
  std::vector<int> in_list_points;  ///< Where each point is in the ground's outline.
};

struct GroundRecord : PieceRecord {
  std::string spr_tex_name;
  Color blend;
  VertexSlice vertex;
  std::vector<Vec2> points;  ///< The outline, clockwise on screen.
  std::vector<RoadRecord> roads;
  bool phy_act = false;        ///< It is solid ...
  bool phy_triangles = false;  ///< ... along its outline, or else
  bool phy_roads = false;      ///< ... along its roads.
};

struct SpriteRecord : PieceRecord {
  std::string path;
  std::string global_name;  ///< Its name in the sprite cache.
  double angle = 0;
  double scale = 1;
  Color blend;
  bool view_y_adder = false;  ///< It hangs from the top of the world view.
};

struct ObjectRecord : PieceRecord {
  std::string obj_index;  ///< Its kind.
  std::optional<double> angle;

  /// The size of a trigger.
  double xscale = 0;
  double yscale = 0;

  /// The chance, in percent, that a UFO stays.
  double procent_to_spawn = 100;

  /// A road piece: its strip, perhaps a second one beneath it, and their textures.
  std::vector<VertexSlice> vertexes;
  std::string road_tex_name;
  std::string road_tex_t_name;
  std::vector<Vec2> detail_points;  ///< The line that the wheels drive on ...
  double phy_height = 0;            ///< ... lies so far below these points.
};

/// The kinds whose records have keys of their own.
inline constexpr std::string_view obj_sp_trigger = "obj_sp_trigger";
inline constexpr std::string_view obj_sp_ufo = "obj_sp_ufo";
inline constexpr std::string_view obj_sp_road = "obj_sp_road";

/// A decor picture, cached under its path with "_" for every "/" and ".".
SpriteRecord decor_record(const std::string& path);

/// Sets the three positions of a record that lies at `local_pos` in its parent.
void place_record(PieceRecord& record, const LevelData& parent, Vec2 local_pos);

}  // namespace moss
