#pragma once

#include "platform/clock.hpp"
#include "platform/log.hpp"
#include "platform/outside_services.hpp"

namespace moss {

/// Writes each event to a log as one line of JSON. Nothing about the child leaves the machine.
class LocalAnalytics final : public Analytics {
 public:
  LocalAnalytics(Log& log, const Clock& clock) : log_(log), clock_(clock) {}

  void start() override {}
  void report(std::string_view name, const std::optional<std::string>& parameters) override;

 private:
  Log& log_;
  const Clock& clock_;
};

}  // namespace moss
