#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace moss {

/// The files below a folder, relative to it and sorted. Hidden ones, as editors leave behind, are passed
/// over.
std::vector<std::string> files_below(const std::filesystem::path& folder);

/// Makes the file's folders too. Throws BakeError.
void write_whole_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace moss
