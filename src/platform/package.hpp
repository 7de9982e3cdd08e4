#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace moss {

/// How a package arrives piece by piece, as the browser fetches it: its parts in order, each with the rooms
/// that need nothing beyond it and the parts before it, and its files. What no part lists comes last, with
/// every other room. Their file, "package_parts.txt" at the top of the package, has one entry a line: "part
/// NAME", "room NAME", or a packaged path, a folder's ending in "/", or the start of some paths followed by
/// "*"; "#" starts a comment. A path belongs to the first part that lists it.
inline constexpr std::string_view package_parts_file = "package_parts.txt";

struct PackageParts {
  struct Part {
    std::string name;
    std::set<std::string, std::less<>> rooms;
    std::vector<std::string> paths;
  };
  std::vector<Part> listed;

  static PackageParts parse(std::string_view text);
  /// The number of the part that holds the path or the room, counting from 0; the last is the rest's.
  std::size_t part_of_path(std::string_view path) const;
  std::size_t part_of_room(std::string_view room) const;
  std::size_t count() const { return listed.size() + 1; }
};

/// The files shipped with the game. Paths are relative and match in any letter case; none leaves the folder.
///
/// A host that receives the package in parts says so: a file is here once its part has arrived, and a room
/// whose part has not arrived waits for it, which the host shows.
class Package {
 public:
  explicit Package(std::filesystem::path root);

  /// From now on only the first of the parts is here, until the next arrives.
  void expect_parts(PackageParts parts);
  void part_arrived();
  bool is_whole() const { return !parts_; }
  /// Whether every file of the room is here. A no marks the package as awaited.
  bool has_room(std::string_view room) const;
  /// Whether a room waits for a part that has not arrived.
  bool is_awaited() const { return awaited_ && !is_whole(); }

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

  /// Whether the path lies in the part that has arrived.
  bool has_arrived(std::string_view path) const;

  std::filesystem::path root_;
  std::optional<PackageParts> parts_;
  std::size_t arrived_ = 0;
  mutable bool awaited_ = false;
};

}  // namespace moss
