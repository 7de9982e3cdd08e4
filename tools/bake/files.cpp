/*
 * Lists a folder's files in a stable order and writes whole files, for the bake and its ledger.
 */
#include "bake/files.hpp"

#include <algorithm>
#include <fstream>

#include "bake/bake_error.hpp"

namespace moss {

std::vector<std::string> files_below(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  // A missing folder counts as an empty one.
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
  }
  // The order of a directory walk is unspecified, and folder fingerprints depend on it.
  std::sort(files.begin(), files.end());
  return files;
}

void write_whole_file(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ignored;  // The write reports it.
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a full disk shows in the stream's state before the check.
  out.close();
  if (!out) throw BakeError("cannot write {}", file.string());
}

}  // namespace moss
