#pragma once

#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/message.hpp"
#include "platform/web.hpp"

namespace moss {

/// A web on which every page answers in the next step with the clock's date, unless the device is offline,
/// and which has no files to download.
class VirtualWeb final : public Web {
 public:
  VirtualWeb(MessageQueue& messages, const Clock& clock, const Device& device)
      : messages_(messages), clock_(clock), device_(device) {}

  int get(std::string_view address) override;
  int download(std::string_view address, std::string_view storage_path) override;
  void update() override {}

 private:
  MessageQueue& messages_;
  const Clock& clock_;
  const Device& device_;
  int last_request_ = 0;
};

}  // namespace moss
