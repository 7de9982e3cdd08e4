#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moss {

/// The files shipped with the game. Paths are relative and match in any letter case; none leaves the folder.
class Package {
 public:
  explicit Package(std::filesystem::path root);

  bool exists(std::string_view path) const;
  /// At most `limit` bytes from the start of the file.
  std::optional<std::string> read(std::string_view path, std::size_t limit = std::string::npos) const;
  /// The names, sorted, of the files in a folder that match a pattern with "*" and "?".
  std::vector<std::string> list(std::string_view folder, std::string_view pattern) const;
  /// Where the file lies on disk, for libraries that open files themselves.
  std::optional<std::filesystem::path> locate(std::string_view path) const;

 private:
  /// A file or a folder.
  std::optional<std::filesystem::path> find(std::string_view path) const;

  std::filesystem::path root_;
};

}  // namespace moss
