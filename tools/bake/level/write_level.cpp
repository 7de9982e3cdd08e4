/*
 * Writes a level as a header with the length of the JSON, the JSON text and then the raw vertex
 * bytes. The `describe` overloads turn records into JSON and call each other through
 * `describe_nested`, because a piece can hold grounds, sprites and objects of its own. Vertices
 * appear in the JSON only as slices of the bytes at the end.
 */
#include "bake/level/write_level.hpp"

#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

namespace moss {
namespace {

using Json = nlohmann::json;

// Halves go away from zero: 12.3456 becomes 12.35, and -0.125 becomes -0.13.
double to_two_decimals(double number) {
  return std::round(number * 100) / 100;
}

// Pairs that begin with a string make a JSON object, whereas the two bare numbers in
// `describe(Vec2)` make an array.
Json point(Vec2 at) {
  return {{"_x", to_two_decimals(at.x)}, {"_y", to_two_decimals(at.y)}};
}

Json describe(Vec2 at) {
  return {to_two_decimals(at.x), to_two_decimals(at.y)};
}

Json describe(VertexSlice slice) {
  return {slice.size, slice.offset};
}

// These must be declared ahead of the template below. Its call to `describe` finds only overloads
// declared before it, as argument-dependent lookup does not reach into an unnamed namespace.
Json describe(const RoadRecord& road);
Json describe(const GroundRecord& ground);
Json describe(const SpriteRecord& sprite);
Json describe(const ObjectRecord& object);

template <class T>
Json describe(const std::vector<T>& items) {
  // Starting from an array makes an empty list come out as [] rather than null.
  Json list = Json::array();
  for (const T& item : items) list.push_back(describe(item));
  return list;
}

Json describe_nested(const LevelData& record) {
  Json json{{"world_pos", point(record.world_pos)}};
  if (!record.grounds.empty()) json["grounds"] = describe(record.grounds);
  if (!record.sprites.empty()) json["sprites"] = describe(record.sprites);
  if (!record.objects.empty()) json["objects"] = describe(record.objects);
  return json;
}

Json describe_piece(const PieceRecord& piece, Json own_keys) {
  // `update` overwrites keys of the same name, so a record's own keys must keep clear of
  // `world_pos`, `grounds`, `sprites` and `objects`.
  own_keys.update(describe_nested(piece));
  own_keys["local_pos"] = point(piece.local_pos);
  own_keys["_depth"] = piece.depth;
  return own_keys;
}

Json describe(const RoadRecord& road) {
  return {{"spr_tex_name", road.spr_tex_name},
          {"vertex", describe(road.vertex)},
          {"points", describe(road.points)},
          {"closed", road.closed ? 1 : 0}};
}

Json describe(const GroundRecord& ground) {
  // Corners form one flat list, unlike a road's points: (0, 0) and (10, 5) become [0, 0, 10, 5],
  // not [[0, 0], [10, 5]].
  Json outline = Json::array();
  for (const Vec2 corner : ground.points) {
    outline.push_back(to_two_decimals(corner.x));
    outline.push_back(to_two_decimals(corner.y));
  }
  return describe_piece(ground, {{"spr_tex_name", ground.spr_tex_name},
                                 {"blend", ground.blend.value},
                                 {"vertex", describe(ground.vertex)},
                                 {"points", outline},
                                 {"_roads", describe(ground.roads)},
                                 {"phy_act", ground.phy_act},
                                 {"phy_triangles", ground.phy_triangles},
                                 {"phy_roads", ground.phy_roads}});
}

Json describe(const SpriteRecord& sprite) {
  return describe_piece(sprite, {{"path", sprite.path},
                                 {"global_name", sprite.global_name},
                                 {"angle", to_two_decimals(sprite.angle)},
                                 {"scale", to_two_decimals(sprite.scale)},
                                 {"blend", sprite.blend.value},
                                 {"view_y_adder", sprite.view_y_adder}});
}

Json describe(const ObjectRecord& object) {
  Json json{{"obj_index", object.obj_index}};
  if (object.angle) json["angle"] = to_two_decimals(*object.angle);
  // Only the keys that belong to the object's kind are written; other kinds get none of these.
  if (object.obj_index == obj_sp_trigger) {
    json["xscale"] = object.xscale;
    json["yscale"] = object.yscale;
  } else if (object.obj_index == obj_sp_ufo) {
    json["procent_to_spawn"] = object.procent_to_spawn;
  } else if (object.obj_index == obj_sp_road) {
    json["vertexes"] = describe(object.vertexes);
    json["road_tex_name"] = object.road_tex_name;
    if (object.vertexes.size() > 1) json["road_tex_t_name"] = object.road_tex_t_name;
    json["detail_points"] = describe(object.detail_points);
    json["phy_height"] = object.phy_height;
  }
  return describe_piece(object, std::move(json));
}

}  // namespace

std::string write_level(const LevelFile& level) {
  const std::string text = describe_nested(level.data).dump();
  // A fixed 64-bit type keeps the field at 8 bytes, in the machine's byte order. With 300 bytes of
  // text, the vertices begin at `header_size` + 300.
  const std::uint64_t length = text.size();
  std::string header(LevelFile::header_size, '\0');
  std::memcpy(header.data(), &length, sizeof length);
  return header + text + level.vertices.bytes();
}

}  // namespace moss
