#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace moss {

/// The path in its plainest form, with either slash as a separator and empty for the folder itself. None when
/// it would lead out of the folder that it is meant for.
std::optional<std::filesystem::path> contained_path(std::string_view path);

/// The folder "data" beside the running program. Throws StartError when it is missing.
std::filesystem::path packaged_data_directory();

/// The game's own folder in the user's data directory. Throws StartError when the user has none.
std::filesystem::path user_data_directory();

}  // namespace moss
