#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

#include "stress/journal.hpp"

namespace moss {

/// Runs a function in a process of its own, so that a crash, a leak or a hang can be laid at its door. Only a
/// process that has not yet run the game may make one: the drivers' threads would not come along.
class Subprocess {
 public:
  explicit Subprocess(const std::function<void(const Journal&)>& work);
  Subprocess(const Subprocess&) = delete;
  Subprocess& operator=(const Subprocess&) = delete;
  ~Subprocess();

  /// Waits for more of its journal. False when it has ended, or has been silent for too long and is killed.
  bool listen();
  void kill() const;
  /// Listens to the end. Says what went wrong, if anything did.
  std::optional<std::string> finish();

  const Record& record() const { return record_; }

 private:
  pid_t id_ = 0;
  Descriptor pipe_;
  std::string unfinished_entry_;
  Record record_;
  bool has_hung_ = false;
};

}  // namespace moss
