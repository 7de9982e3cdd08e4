/*
 * Appends lines to a file while counting its bytes, and moves the file aside for an empty one when
 * the next line would not fit.
 */
#include "platform/files/bounded_log.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace moss {
namespace fs = std::filesystem;

BoundedLog::BoundedLog(fs::path file, std::size_t limit) : file_(std::move(file)), limit_(limit) {
  std::error_code ignored;
  fs::create_directories(file_.parent_path(), ignored);
  open(0);
}

void BoundedLog::write(std::string_view line) {
  if (!output_) return;

  const std::string entry = std::string(line.substr(0, limit_ - 1)) + '\n';
  if (size_ + entry.size() > limit_) {
    std::error_code ignored;
    fs::rename(file_, fs::path(file_) += ".old", ignored);
    // Truncating keeps the limit even if the rename failed and the full file still has its name.
    open(O_TRUNC);
  }
  if (output_.write(entry)) size_ += entry.size();
}

void BoundedLog::open(int extra_flags) {
  output_ = Descriptor(::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | extra_flags, 0666));
  // After a failed open `lseek` returns -1, which counts as 0 here.
  size_ = std::max<off_t>(::lseek(output_.number(), 0, SEEK_END), 0);
}

}  // namespace moss
