/*
 * Keeps the saved files under one locked root folder. Each call that takes a path resolves it
 * through place_of, so a path that is refused there touches no file. A write has two halves:
 * write_aside does the disk work and changes no member, then settle updates the counter and the
 * set of failing paths. Protected maps go through the same read and write calls, with encoding and
 * decoding on top.
 */
#include "platform/storage.hpp"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/files/paths.hpp"
#include "platform/files/protected_map.hpp"
#include "platform/start_error.hpp"

namespace moss {
namespace fs = std::filesystem;
namespace {

/// The lock is on the folder itself, so it needs no right to write and ends with the process, even in a
/// crash.
Descriptor make_and_lock(const fs::path& folder) {
  // The error can be ignored, because a folder that could not be made fails to open just below.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // O_CLOEXEC matters for the lock: a program started by this process would otherwise inherit the
  // descriptor and could hold the lock after the game ends.
  Descriptor lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!lock) throw StartError(fmt::format("The folder {} cannot be used to save the game.", folder.string()));
  // LOCK_NB makes a second copy fail at once instead of waiting. Only a lock held elsewhere stops
  // the start; another error from flock does not.
  if (::flock(lock.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartError(
        fmt::format("Pocketmoss is already running with the saved game in {}.", folder.string()));
  }
  return lock;
}

}  // namespace

// The lock is made from root_, since the parameter has been moved from by then. This relies on
// root_ being declared before lock_.
Storage::Storage(fs::path root, Log& log) : root_(std::move(root)), log_(log), lock_(make_and_lock(root_)) {}

bool Storage::exists(std::string_view path) const {
  const auto file = place_of(path);
  return file && is_file(*file);
}

std::optional<std::string> Storage::read(std::string_view path) const {
  const auto file = place_of(path);
  return file ? read_file(*file) : std::nullopt;
}

bool Storage::write(std::string_view path, std::string_view bytes) {
  return settle(write_aside(path, bytes));
}

void Storage::remove(std::string_view path) const {
  if (const auto file = place_of(path)) ::unlink(file->c_str());
}

Storage::Written Storage::write_aside(std::string_view path, std::string_view bytes) const {
  Written written{.path = std::string(path)};
  const auto file = place_of(path);
  if (!file) {
    // Asking for one byte more than the new content is enough to tell a longer file apart: for 3
    // new bytes the limit is 4. A file that cannot be read gives no value, which differs from any
    // bytes, so even empty content is written.
    written.fault = "it is not a file in the storage folder";
  } else if (read_file(*file, bytes.size() + 1) != bytes) {
    if (const std::error_code error = replace_file(*file, bytes)) {
      written.fault = error.message();
    } else {
      written.reached_disk = true;
    }
  }
  return written;
}

bool Storage::settle(const Written& written) {
  if (written.fault) {
    log_once(written.path, *written.fault);
    return false;
  }
  if (written.reached_disk) {
    // Forgetting the path lets a later failure of the same file be logged again.
    failing_paths_.erase(written.path);
    ++disk_writes_;
  }
  return true;
}

void Storage::keep_damaged(std::string_view path) {
  const auto file = place_of(path);
  if (!file) return;
  std::error_code error;
  // The += extends the file name and adds no folder level: "a.map" becomes "a.map.damaged" beside
  // it.
  fs::rename(*file, fs::path(*file) += ".damaged", error);
  if (!error) log_.write(fmt::format("{0} cannot be loaded and is kept as {0}.damaged", path));
}

std::optional<ValueMap> Storage::load_map(std::string_view path) {
  if (!exists(path)) return std::nullopt;
  auto map = decode_protected_map(read(path).value_or(""));
  if (!map) keep_damaged(path);
  return map;
}

bool Storage::save_map(std::string_view path, const ValueMap& map) {
  return write(path, encode_protected_map(map));
}

std::optional<fs::path> Storage::place_of(std::string_view path) const {
  const auto relative = contained_path(path);
  // An empty path would mean the root folder itself, which is no file.
  if (!relative || relative->empty()) return std::nullopt;
  return root_ / *relative;
}

void Storage::log_once(std::string_view path, std::string_view reason) {
  // emplace reports true only when the path was not yet in the set, so repeated failures log one
  // line.
  if (failing_paths_.emplace(path).second) log_.write(fmt::format("{} cannot be saved: {}", path, reason));
}

}  // namespace moss
