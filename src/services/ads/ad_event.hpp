#pragma once

#include <optional>
#include <string>

#include "platform/message.hpp"
#include "platform/outside_services.hpp"

namespace moss {

/// A message of the ad SDK.
struct AdEvent {
  std::string type;           ///< "banner", "inter", "reward", or "cmp" for the consent platform.
  std::string action;         ///< "load", "show", "close", "click", "congrat", "age_gate" or "consent_get".
  std::optional<double> sta;  ///< The status: 1 for success, 0 for failure.

  /// None for a message from anyone else.
  static std::optional<AdEvent> from(const Message& message) {
    if (!message.is_from(AdSdk::message_id)) return std::nullopt;
    return AdEvent{message.text("type"), message.text("action"), message.number("sta")};
  }

  /// A full-screen ad was closed, or failed to show.
  bool is_over() const { return (action == "close" && sta == 1) || (action == "show" && sta == 0); }
};

}  // namespace moss
