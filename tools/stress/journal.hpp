#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files/disk.hpp"

namespace moss {

/// The game has broken one of its promises.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// How often each thing happened, by heading and name: tally["rooms"]["rm_house"].
using Tally = std::map<std::string, std::map<std::string, std::int64_t>>;

/// What a trial tells the process that watches it. Each entry leaves at once, so a crash loses none.
class Journal {
 public:
  explicit Journal(Descriptor pipe) : pipe_(std::move(pipe)) {}

  /// What the trial is about to do. The last few are shown when it fails.
  void note(std::string_view action) const;
  void count(std::string_view heading, std::string_view name, std::int64_t times = 1) const;

 private:
  Descriptor pipe_;
};

/// What has been read from a journal.
struct Record {
  void add(std::string_view entry);

  std::deque<std::string> last_notes;
  Tally tally;
};

}  // namespace moss
