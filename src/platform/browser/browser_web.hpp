#pragma once

#include "platform/message.hpp"
#include "platform/web.hpp"

namespace moss {

/// Requests by the browser's fetch. A browser shows a reply's headers only for the page's own address.
class BrowserWeb final : public Web {
 public:
  explicit BrowserWeb(MessageQueue& messages) : messages_(messages) {}

  int get(std::string_view address) override;
  /// The browser version downloads nothing: only the developers' tools do.
  int download(std::string_view address, std::string_view storage_path) override;
  void update() override;

 private:
  MessageQueue& messages_;
  int last_request_ = 0;
};

}  // namespace moss
