#pragma once

#include <optional>

#include "core/data/tuning.hpp"

namespace moss {

/// Follows a download of the tuning values from the request to its application.
class TuningDownload {
 public:
  void start(const World& world) {
    Sv* sv = world.first<Sv>();
    if (!sv) return;
    sv->download();
    updates_at_start_ = sv->updates();
  }

  /// A download that fails stays pending.
  bool is_pending(const World& world) const {
    const Sv* sv = world.first<Sv>();
    return sv && sv->updates() == updates_at_start_;
  }

 private:
  std::optional<int> updates_at_start_;
};

}  // namespace moss
