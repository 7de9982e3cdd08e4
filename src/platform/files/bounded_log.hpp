#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/files/disk.hpp"
#include "platform/log.hpp"

namespace moss {

/// A log file that becomes NAME.old when it is full, so the two never hold more than twice the limit. A line
/// costs one system call: it survives a crash of the game, but does not wait for the disk.
class BoundedLog final : public Log {
 public:
  static constexpr std::size_t default_limit = 256 * 1024;

  explicit BoundedLog(std::filesystem::path file, std::size_t limit = default_limit);

  void write(std::string_view line) override;

 private:
  void open(int extra_flags);

  std::filesystem::path file_;
  std::size_t limit_;
  Descriptor output_;
  std::size_t size_ = 0;
};

}  // namespace moss
