/*
 * Builds a folder of game data whose first level is longer than the packaged one. The level's text
 * is extended in memory and saved into a fresh copy of the packaged files, then baked there, and
 * the baked outputs are written over that copy.
 */
#include "benchmarks/long_level.hpp"

#include "bake/level/bake_level.hpp"
#include "benchmarks/player.hpp"
#include "platform/files/disk.hpp"
#include "platform/files/paths.hpp"

namespace moss {
namespace fs = std::filesystem;
namespace {

void write(const fs::path& file, std::string_view bytes) {
  if (const std::error_code error = replace_file(file, bytes)) throw std::system_error(error, file);
}

}  // namespace

fs::path data_with_long_first_level(int times) {
  const fs::path project = POCKETMOSS_SOURCE_DIR;
  std::string outline = read_file(project / "art/race/levels/01_meadow.level").value();
  // The course runs from the first "flat" line to the end, so what precedes it stays single. With
  // times = 3 the loop appends it twice, giving three runs; 1 or less leaves the level as it is.
  const std::string course = outline.substr(outline.find("\nflat "));
  for (int i = 1; i < times; ++i) outline += course;

  fs::path data = fresh_folder("data");
  fs::copy(packaged_data_directory(), data, fs::copy_options::recursive);
  const fs::path source = data / "01_long.level";
  write(source, outline);

  Workers workers;
  BakeJob job(project, source, workers);
  bake_level(job);
  for (const auto& [path, bytes] : job.outputs()) write(data / path, bytes);
  return data;
}

}  // namespace moss
