/*
 * Sets out which function bakes which sources, and which code their output depends on.
 */
#include "bake/job_kinds.hpp"

#include <nlohmann/json.hpp>

#include "bake/level/bake_level.hpp"
#include "bake/page/bake_page.hpp"
#include "bake/sheet/bake_sheet.hpp"
#include "bake/sound/bake_sounds.hpp"

namespace moss {
namespace {

void copy_as_it_is(BakeJob& job) {
  job.write(job.name(), job.read(job.source()));
}

void copy_valid_json(BakeJob& job) {
  // Parsed just for the exception: broken JSON throws here, before the job is given an output.
  std::ignore = nlohmann::json::parse(job.read(job.source()));
  copy_as_it_is(job);
}

}  // namespace

std::vector<JobKind> job_kinds() {
  const std::string svg_code = "tools/bake/svg";
  const std::string png_code = "src/runtime/graphics/image.cpp";
  // The first match wins, so the order matters. "data/a.json" fits both of the last rows, and the
  // empty suffix fits any name, so that row must stay behind the JSON one.
  return {
      {"art/", std::string(page_suffix), bake_page, {"tools/bake/page", svg_code, png_code}},
      {"art/", ".svg", bake_sheet, {"tools/bake/sheet", svg_code, png_code}},
      {"art/", ".sounds", bake_sounds, {"tools/bake/sound"}},
      {"art/", ".level", bake_level, {"tools/bake/level", "src/race/level", "src/race/geometry"}},
      {"data/", ".json", copy_valid_json},
      {"data/", "", copy_as_it_is},
  };
}

}  // namespace moss
