#pragma once

#include "platform/stand_ins/absent_ad_sdk.hpp"
#include "platform/stand_ins/ad_stand_in.hpp"

namespace moss {

/// The ad SDK of a system: the stand-in on phones and tablets, none on the developers' build.
class AdServices {
 public:
  AdServices(Os os, AdSupply supply, const Device& device, Storage& storage, MessageQueue& messages) {
    if (os != Os::desktop) stand_in_.emplace(supply, device, storage, messages);
  }

  AdSdk& sdk() { return stand_in_ ? static_cast<AdSdk&>(*stand_in_) : absent_; }
  AdDisplay* display() { return stand_in_ ? &*stand_in_ : nullptr; }

 private:
  std::optional<AdStandIn> stand_in_;
  AbsentAdSdk absent_;
};

}  // namespace moss
