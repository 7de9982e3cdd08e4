/*
 * Turns a level's JSON text into records and throws LevelError at the first value that breaks a
 * rule. Small readers each check one kind of value, and required and optional apply them to a key.
 * RecordReader walks the tree: read_nested goes through the three lists, each record's read fills
 * its own fields, and read_piece calls read_nested again for the records inside. The depth and the
 * total size of the meshes are counted across the whole walk, so one reader must serve the whole
 * level.
 */
#include "race/level/read_records.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace moss {
namespace {

using Json = nlohmann::json;

// Bounds the recursion of read_nested. The level itself counts as the first, so records can lie at
// most 15 deep within it.
constexpr int deepest_nesting = 16;
/// Beyond this, the single precision of meshes and physics no longer tells one unit from the next.
constexpr double farthest = 1e7;
/// Slices may overlap, so a small file could otherwise ask for all the memory there is.
constexpr std::size_t most_mesh_bytes = 64 << 20;

double any_number(const Json& value) {
  // Lets true and false stand for 1 and 0, so flags may be written either way.
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_number()) throw LevelError("a number is wanted");
  return value.get<double>();
}

double bounded(double value) {
  // NaN needs its own test, because every comparison with it is false. Infinity is caught by the
  // limit.
  if (std::isnan(value) || std::abs(value) > farthest) throw LevelError("a number is out of range");
  return value;
}

double number(const Json& value) {
  return bounded(any_number(value));
}

std::size_t whole(const Json& value, std::size_t most) {
  const double count = any_number(value);
  // The range is checked before the cast, as converting a double that does not fit the integer is
  // undefined. A fraction is cut off: 2.7 becomes 2.
  if (count < 0 || count > static_cast<double>(most)) throw LevelError("a count is out of range");
  return static_cast<std::size_t>(count);
}

bool flag(const Json& value) {
  return any_number(value) > 0.5;
}

// Hands back the same value, so that a caller can check and index in one expression.
const Json& list(const Json& value, std::size_t least = 0) {
  if (!value.is_array() || value.size() < least) throw LevelError("a list is missing or too short");
  return value;
}

std::string text(const Json& value) {
  if (!value.is_string()) throw LevelError("a text is wanted");
  return value.get<std::string>();
}

/// Reads a key's value; a fault in it is told with the key.
template <class Read>
auto required(const Json& record, const char* key, Read read) {
  try {
    if (!record.contains(key)) throw LevelError("it is missing");
    return read(record[key]);
  } catch (const LevelError& error) {
    // Nested calls each put their key in front, so the message gives the path to the fault, such
    // as "local_pos": "_x": it is missing.
    throw LevelError(fmt::format("\"{}\": {}", key, error.what()));
  }
}

// A missing key gives the type's empty value: false, or an empty list. A key that is present must
// still be valid, or it throws as required does.
template <class Read>
auto optional(const Json& record, const char* key, Read read) -> decltype(read(record)) {
  if (!record.contains(key)) return {};
  return required(record, key, read);
}

Vec2 point(const Json& value) {
  return {required(value, "_x", number), required(value, "_y", number)};
}

std::vector<Vec2> pairs(const Json& value) {
  std::vector<Vec2> points;
  // Elements after the second in a pair are ignored.
  for (const Json& pair : list(value))
    points.emplace_back(number(list(pair, 2)[0]), number(list(pair, 2)[1]));
  return points;
}

std::vector<Vec2> flat_points(const Json& value) {
  std::vector<Vec2> points;
  // Coordinates alternate between x and y. Starting at 1 and looking back drops a last x without
  // its y: [1, 2, 3] gives only the point (1, 2).
  for (std::size_t i = 1; i < list(value).size(); i += 2)
    points.emplace_back(number(value[i - 1]), number(value[i]));
  return points;
}

// Takes either a single number no greater than white's value or a list of red, green and blue,
// each from 0 to 255.
Color color(const Json& value) {
  if (!value.is_array()) return {static_cast<std::uint32_t>(whole(value, colors::white.value))};
  const auto part = [&](int index) { return static_cast<int>(whole(list(value, 3)[index], 255)); };
  return Color::rgb(part(0), part(1), part(2));
}

bool is_made_of(std::string_view name, std::string_view marks) {
  // The letter is unsigned because isalnum is undefined for negative values, which a plain char
  // can hold.
  return !name.empty() && std::ranges::all_of(name, [&](unsigned char letter) {
    return std::isalnum(letter) != 0 || marks.find(static_cast<char>(letter)) != std::string_view::npos;
  });
}

std::string asset_name(const Json& value) {
  std::string name = text(value);
  if (!is_made_of(name, "_-")) throw LevelError("it is not the name of a sprite");
  return name;
}

std::string picture_path(const Json& value) {
  std::string path = text(value);
  // Refuses a leading slash and two dots in a row anywhere, so even "a..b.png" fails.
  const bool stays_inside = !path.starts_with('/') && path.find("..") == std::string::npos;
  if (!is_made_of(path, "_-./ ") || !stays_inside || !path.ends_with(".png")) {
    throw LevelError("it is not a packaged picture");
  }
  return path;
}

class RecordReader {
 public:
  explicit RecordReader(const VertexBlob& vertices) : vertices_(vertices) {}

  void read_nested(const Json& record, LevelData& into) {
    if (++nesting_ > deepest_nesting) throw LevelError("its records are nested too deeply");
    read_all(record, "grounds", into.grounds);
    read_all(record, "sprites", into.sprites);
    read_all(record, "objects", into.objects);
    // Skipped when a read throws, which does no harm: the exception also ends the life of this
    // reader.
    --nesting_;
  }

 private:
  template <class Record>
  void read_all(const Json& parent, const char* key, std::vector<Record>& records) {
    if (!parent.contains(key)) return;
    for (const Json& element : list(parent[key])) {
      // Elements that are not objects are passed over without an error. The record is filled in
      // place, and the reference stays valid because nested reads add only to the record's own
      // lists, never to this one.
      if (element.is_object()) read(element, records.emplace_back());
    }
  }

  void read_piece(const Json& record, PieceRecord& piece) {
    // Both positions are taken as the file gives them; world_pos is not worked out from the parent
    // as in place_record.
    piece.local_pos = required(record, "local_pos", point);
    piece.world_pos = required(record, "world_pos", point);
    piece.depth = required(record, "_depth", number);
    read_nested(record, piece);
  }

  void read(const Json& record, GroundRecord& ground) {
    read_piece(record, ground);
    ground.spr_tex_name = required(record, "spr_tex_name", asset_name);
    ground.blend = required(record, "blend", color);
    ground.vertex = mesh(record);
    ground.points = optional(record, "points", flat_points);
    read_all(record, "_roads", ground.roads);
    ground.phy_act = optional(record, "phy_act", flag);
    ground.phy_triangles = optional(record, "phy_triangles", flag);
    ground.phy_roads = optional(record, "phy_roads", flag);
  }

  // A road is no PieceRecord, so it has no position of its own and holds no nested records.
  void read(const Json& record, RoadRecord& road) {
    road.spr_tex_name = required(record, "spr_tex_name", asset_name);
    road.vertex = mesh(record);
    road.points = required(record, "points", pairs);
    road.closed = optional(record, "closed", flag);
  }

  void read(const Json& record, SpriteRecord& sprite) {
    read_piece(record, sprite);
    sprite.path = required(record, "path", picture_path);
    sprite.global_name = required(record, "global_name", text);
    sprite.angle = required(record, "angle", number);
    sprite.scale = required(record, "scale", number);
    sprite.blend = required(record, "blend", color);
    sprite.view_y_adder = required(record, "view_y_adder", flag);
  }

  void read(const Json& record, ObjectRecord& object) {
    read_piece(record, object);
    object.obj_index = required(record, "obj_index", text);
    if (record.contains("angle")) object.angle = required(record, "angle", number);

    // Only these three kinds have further keys. Any other kind is accepted and keeps the defaults
    // of those fields.
    if (object.obj_index == obj_sp_trigger) {
      object.xscale = required(record, "xscale", number);
      object.yscale = required(record, "yscale", number);
    } else if (object.obj_index == obj_sp_ufo) {
      object.procent_to_spawn = required(record, "procent_to_spawn", number);
    } else if (object.obj_index == obj_sp_road) {
      read_road_piece(record, object);
    }
  }

  void read_road_piece(const Json& record, ObjectRecord& road) {
    road.vertexes = optional(record, "vertexes", [this](const Json& value) {
      std::vector<VertexSlice> strips;
      for (const Json& strip : list(value)) strips.push_back(slice(strip));
      return strips;
    });
    road.road_tex_name = required(record, "road_tex_name", asset_name);
    // The second texture is demanded only when there is a second strip to wear it.
    if (road.vertexes.size() > 1) road.road_tex_t_name = required(record, "road_tex_t_name", asset_name);
    road.detail_points = required(record, "detail_points", pairs);
    road.phy_height = required(record, "phy_height", number);
  }

  VertexSlice mesh(const Json& record) {
    return required(record, "vertex", [this](const Json& value) { return slice(value); });
  }

  // A slice is written as size, then offset. It must pass holds before it is read, since read
  // returns nothing for a bad slice and the check of its coordinates would then pass.
  VertexSlice slice(const Json& value) {
    // Braces evaluate from left to right, so list has checked the length before value[1] is
    // touched.
    const VertexSlice slice{whole(list(value, 2)[0], most_mesh_bytes), whole(value[1], most_mesh_bytes)};
    if (!vertices_.holds(slice)) throw LevelError("it is no run of whole vertices in the vertex block");
    // Counts each mention of a slice, even of the same bytes, because each mention can become a
    // mesh of its own. The total is checked before the vertices are copied out.
    mesh_bytes_ += slice.size;
    if (mesh_bytes_ > most_mesh_bytes) throw LevelError("the meshes are too large");
    for (const Vertex& vertex : vertices_.read(slice)) {
      // These floats are raw bytes from the file and may be NaN or infinite, which the JSON checks
      // cannot notice.
      for (const float coordinate : {vertex.x, vertex.y, vertex.u, vertex.v}) bounded(coordinate);
    }
    return slice;
  }

  const VertexBlob& vertices_;
  int nesting_ = 0;
  std::size_t mesh_bytes_ = 0;
};

}  // namespace

LevelData read_records(std::string_view text, const VertexBlob& vertices) {
  // With exceptions turned off, malformed text gives a discarded value, which is no object and so
  // ends in the LevelError below.
  const Json root = Json::parse(text, nullptr, false);
  if (!root.is_object()) throw LevelError("its description is not a JSON object");
  LevelData level;
  RecordReader(vertices).read_nested(root, level);
  return level;
}

}  // namespace moss
