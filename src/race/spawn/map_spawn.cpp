/*
 * Turns a level file into live objects. The file is read into a tree of records and a vertex
 * block; the block is parked in the race fields while the tree is spawned, because pieces take
 * their meshes from it as they are built. Spawning recurses: each piece's init calls back into
 * map_spawn_from_data for the records nested in its own.
 */
#include "race/spawn/map_spawn.hpp"

#include <filesystem>

#include <glm/common.hpp>

#include "core/analytics/debug_log.hpp"
#include "race/flow/sp_finish.hpp"
#include "race/race_fields.hpp"
#include "race/terrain/race_spr.hpp"
#include "race/terrain/sp_road.hpp"
#include "race/terrain/terrain_obj.hpp"
#include "race/track/obstacles.hpp"
#include "race/track/pickups.hpp"
#include "race/track/props.hpp"
#include "race/track/tappables.hpp"

namespace moss {
namespace {

using ObjectPiece = PieceOf<ObjectRecord>;

struct ObjectKind {
  std::string_view obj_index;
  ObjectPiece& (*create)(LevelSpawner& spawner, Vec2 at, double depth);
};

template <class T>
ObjectPiece& create(LevelSpawner& spawner, Vec2 at, double depth) {
  T& object = instance_create<T>(spawner.game(), at, depth);
  // Only a trigger needs to know its spawner, whose trigger() it calls when it is driven through.
  if constexpr (std::same_as<T, SpTrigger>) object.parrent = spawner;
  return object;
}

// Maps the object name in a record to the function that creates it; a new kind of object needs a
// row here to appear in a level.
constexpr ObjectKind object_kinds[]{
    {"obj_sp_ticket", create<SpTicket>},   {"obj_sp_lava", create<SpLava>},
    {"obj_sp_luja", create<SpLuja>},       {"obj_sp_speed", create<SpSpeed>},
    {"obj_sp_snail", create<SpSnail>},     {"obj_sp_luja_craski", create<SpLujaCraski>},
    {"obj_sp_plant", create<SpPlant>},     {"obj_sp_finish", create<SpFinish>},
    {"obj_sp_box", create<SpBox>},         {"obj_sp_ballons", create<SpBallons>},
    {"obj_sp_cannon", create<SpCannon>},   {obj_sp_trigger, create<SpTrigger>},
    {"obj_sp_hvorost", create<SpHvorost>}, {"obj_sp_lego", create<SpLego>},
    {obj_sp_ufo, create<SpUfo>},           {"obj_sp_conus", create<SpConus>},
    {obj_sp_road, create<SpRoad>},
};

}  // namespace

void map_spawn_from_buffer_file(LevelSpawner& caller, std::string file, Vec2 offset) {
  std::optional<VertexBlob>& load_buffer = race_fields(caller.game()).load_buffer;
  // Dropped before anything can throw, so a failed read leaves no block from an earlier load.
  load_buffer.reset();
  if (!std::filesystem::path(file).has_extension()) file += ".txt";
  const std::optional<std::string> bytes = caller.game().platform.package.read(file);
  if (!bytes) throw LevelError("it cannot be read");
  LevelFile level = read_level(*bytes);

  load_buffer = std::move(level.vertices);
  // Must be set before spawning, since the pieces copy the offset and the child records copy
  // world_pos.
  level.data.world_pos = caller.shader_pos_sm = offset;
  map_spawn_from_data(caller, std::make_shared<LevelData>(std::move(level.data)), offset);
  // Every nested piece has been built by now, so the block is no longer needed.
  load_buffer.reset();
}

void map_spawn_from_data(LevelSpawner& spawner, const std::shared_ptr<LevelData>& record, Vec2 origin) {
  if (!record) return;
  Game& game = spawner.game();
  // Only the local part is rounded: origin {100, 0} and local {10.4, -3.6} give {110, -4}.
  const auto place_of = [&](const PieceRecord& child) { return origin + glm::round(child.local_pos); };
  const auto start = [&](auto& piece, auto& child) {
    // This pointer aims at the child but shares ownership of the parent record, so the whole tree
    // lives as long as a piece holds any part of it.
    piece.data = {record, &child};
    child.origin_pos = record->world_pos;
    piece.shader_pos_sm = spawner.shader_pos_sm;
    // Comes last, because init builds from data and hands shader_pos_sm on to the nested pieces.
    piece.init();
  };

  for (GroundRecord& ground : record->grounds) {
    start(instance_create<TerrainObj>(game, place_of(ground), ground.depth), ground);
  }
  for (SpriteRecord& sprite : record->sprites) {
    start(instance_create<RaceSpr>(game, place_of(sprite), sprite.depth), sprite);
  }
  for (ObjectRecord& object : record->objects) {
    const auto* kind = std::ranges::find(object_kinds, object.obj_index, &ObjectKind::obj_index);
    if (kind == std::end(object_kinds)) {
      // An unknown name costs only that object and what is nested in it; the rest of the level
      // still spawns.
      dlog(game, "unknown level object " + object.obj_index);
    } else {
      start(kind->create(spawner, place_of(object), object.depth), object);
    }
  }
}

}  // namespace moss
