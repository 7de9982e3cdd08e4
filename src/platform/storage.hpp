#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/files/disk.hpp"
#include "platform/log.hpp"
#include "platform/value.hpp"

namespace moss {

/// The player's files. Paths are relative, and none leaves the folder.
class Storage {
 public:
  /// Makes the folder and locks it. Throws StartError when another copy of the game holds it.
  Storage(std::filesystem::path root, Log& log);

  bool exists(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const;

  /// Replaces the file atomically and durably, making its folders; unchanged bytes touch no disk. On failure
  /// the old file stays and the fault is logged once.
  bool write(std::string_view path, std::string_view bytes);
  /// Like the other calls that change nothing of this object, it may also run on another thread.
  void remove(std::string_view path) const;

  /// What the disk's part of a write has done.
  struct Written {
    std::string path;
    bool reached_disk = false;  ///< False also for bytes that the file held already.
    std::optional<std::string> fault;
  };
  /// The disk's part of `write`, for another thread: it changes nothing of this object, so it may run beside
  /// the game's own saves, though never beside another write of the same path. Hand what it gives to
  /// `settle` on the game's thread.
  Written write_aside(std::string_view path, std::string_view bytes) const;
  /// The rest of a write: counts it, or logs its fault once. True when the file holds the bytes.
  bool settle(const Written& written);

  /// Moves a file that cannot be used to NAME.damaged, so that starting afresh destroys nothing.
  void keep_damaged(std::string_view path);

  /// A protected map. None when the file is missing, or damaged: then it has been kept as NAME.damaged.
  std::optional<ValueMap> load_map(std::string_view path);
  bool save_map(std::string_view path, const ValueMap& map);

  /// How many writes have reached the disk.
  int disk_writes() const { return disk_writes_; }

 private:
  std::optional<std::filesystem::path> place_of(std::string_view path) const;
  void log_once(std::string_view path, std::string_view reason);

  std::filesystem::path root_;
  Log& log_;
  Descriptor lock_;
  std::set<std::string> failing_paths_;
  int disk_writes_ = 0;
};

}  // namespace moss
