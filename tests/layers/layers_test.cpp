/*
 * Reads the sources as text and checks that their quoted includes respect the folder levels above.
 * A path's first folder decides its level, for the including file and the header alike.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace moss {
namespace {

namespace fs = std::filesystem;

/// A folder may include itself and those of a lower level; folders of one level know nothing of each other.
const std::map<std::string, int> levels = {
    {"platform", 0}, {"runtime", 1}, {"core", 2},     {"services", 3}, {"offer_texts", 3},
    {"pet_home", 4}, {"race", 4},    {"coloring", 4}, {"shell", 5},    {"app", 6},
};

bool may_include(const std::string& folder, const fs::path& header) {
  if (!header.has_parent_path()) return true;  // A file beside the source.
  // Normalised first, so that a path such as core/../race/x.hpp is judged as race.
  const std::string other = *header.lexically_normal().begin();
  // For example, core (2) may include runtime (1), but race (4) may not include pet_home (4). A
  // header folder without a level is refused.
  return other == folder || (levels.contains(other) && levels.at(other) < levels.at(folder));
}

TEST(Layers, EverySourceIncludesOnlyTheFoldersBelowItsOwn) {
  const fs::path root = POCKETMOSS_SOURCE_DIR "/src";
  const std::string directive = "#include \"";
  int includes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") continue;
    const fs::path source = entry.path().lexically_relative(root);
    const std::string folder = *source.begin();
    // Has to come before may_include, whose levels.at(folder) throws for an unknown folder.
    ASSERT_TRUE(levels.contains(folder)) << source << " is in no layer";

    std::ifstream text(entry.path());
    for (std::string line; std::getline(text, line);) {
      if (!line.starts_with(directive)) continue;
      const std::string header =
          line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
      EXPECT_TRUE(may_include(folder, header)) << source << " includes " << header;
      ++includes;
    }
  }
  // Fails if the scan matched no include at all, which would make the test empty.
  EXPECT_GT(includes, 0);
}

}  // namespace
}  // namespace moss
