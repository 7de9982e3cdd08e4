#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace moss {

/// The bytes of every file in a storage folder, by relative path.
using StoredFiles = std::map<std::string, std::string>;

StoredFiles read_stored_files(const std::filesystem::path& folder);
void write_stored_files(const std::filesystem::path& folder, const StoredFiles& files);

}  // namespace moss
