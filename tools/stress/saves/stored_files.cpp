/*
 * Copies a folder's files into memory and back, keyed by relative path, so that they can be
 * changed or compared there.
 */
#include "stress/saves/stored_files.hpp"

#include "platform/files/disk.hpp"

namespace moss {

namespace fs = std::filesystem;

StoredFiles read_stored_files(const fs::path& folder) {
  StoredFiles files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = read_file(entry).value();
  }
  return files;
}

void write_stored_files(const fs::path& folder, const StoredFiles& files) {
  // Deletes nothing: a file that the map lacks stays if the folder already has it.
  for (const auto& [path, bytes] : files) {
    if (const std::error_code error = replace_file(folder / path, bytes))
      throw std::system_error(error, path);
  }
}

}  // namespace moss
