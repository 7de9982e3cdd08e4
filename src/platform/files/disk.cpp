/*
 * Owns system descriptors, and reads and replaces whole files. A replacement is written to a draft
 * beside the file, flushed, renamed over the old one and then made lasting by flushing the folder.
 * `replace_file` stops at the first of the steps up to the rename that fails and returns its
 * error.
 */
#include "platform/files/disk.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace moss {
namespace fs = std::filesystem;
namespace {

std::error_code last_error() {
  return {errno, std::generic_category()};
}

std::error_code write_through(const fs::path& file, std::string_view bytes) {
  const Descriptor output(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  // The error is read from `errno` before `output` is destroyed, since closing could overwrite it.
  if (!output || !output.write(bytes) || ::fsync(output.number()) != 0) return last_error();
  return {};
}

/// A new name lasts only once its folder has reached the disk too.
void flush_folder(const fs::path& folder) {
  const Descriptor entries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (entries) ::fsync(entries.number());
}

}  // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // The old descriptor passes to `other` and is closed with it; for a temporary, that is at the
  // end of the statement.
  std::swap(number_, other.number_);
  return *this;
}

Descriptor::~Descriptor() {
  if (*this) ::close(number_);
}

bool Descriptor::write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(number_, bytes.data(), bytes.size());
    // A signal before the first byte is no failure. A short write is not one either: 60 of 100
    // bytes written leaves 40 for the next round.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool is_file(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

std::optional<std::string> read_file(const fs::path& file, std::size_t limit) {
  std::error_code error;
  const std::size_t size = fs::file_size(file, error);
  if (error) return std::nullopt;

  std::string bytes(std::min(size, limit), '\0');
  std::ifstream input(file, std::ios::binary);
  if (!input.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::error_code replace_file(const fs::path& file, std::string_view bytes) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // The draft lies in the same folder because a rename is atomic only within one file system.
  const fs::path draft = fs::path(file) += ".new";

  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) error = write_through(draft, bytes);
  if (!error) fs::rename(draft, file, error);

  if (error) {
    ::unlink(draft.c_str());
  } else {
    flush_folder(folder);
  }
  return error;
}

}  // namespace moss
