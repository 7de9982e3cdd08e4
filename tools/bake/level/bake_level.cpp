#include "bake/level/bake_level.hpp"

#include "bake/level/course.hpp"
#include "bake/level/scenery.hpp"
#include "bake/level/terrain.hpp"
#include "bake/level/write_level.hpp"
#include "platform/value.hpp"

namespace moss {
namespace {

/// Level ground before the start and after the finish: more than the car can slide and the camera can show.
constexpr double margin = 2000;
constexpr double run_out = 5000;

int level_number(const std::string& source) {
  const std::string name = std::filesystem::path(source).stem();
  const std::optional<double> number = parse_number(name.substr(0, name.find('_')));
  if (!number) throw BakeError("its name does not start with the level's number");
  return to_int(*number);
}

}  // namespace

void bake_level(BakeJob& job) {
  const Outline outline = read_outline(job.read(job.source()));
  const LevelArt art(job, outline.theme);
  const GroundLine ground = outline.ground.extended(margin, run_out);

  LevelFile level;
  add_ground(level, ground, art);
  add_course(level, outline, art);
  for (const SceneryRow& row : outline.scenery) add_scenery(level.data, row, ground, art);
  job.write(level_file_name(level_number(job.source())), write_level(level));
}

}  // namespace moss
