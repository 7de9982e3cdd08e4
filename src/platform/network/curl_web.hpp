/*
 * Declares the Web that uses curl; its requests are answered through the message queue during
 * update(). The queue and the storage are held by reference and must outlive it.
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/message.hpp"
#include "platform/storage.hpp"
#include "platform/web.hpp"

namespace moss {

// Limits for each single request: `time` covers it from start to end, redirections included.
struct WebLimits {
  std::chrono::milliseconds time = std::chrono::seconds(20);
  std::size_t reply_bytes = 4 * 1024 * 1024;
};

/// Real requests, over HTTP and HTTPS only and with certificates checked.
class CurlWeb final : public Web {
 public:
  CurlWeb(MessageQueue& messages, Storage& storage, WebLimits limits = {});
  ~CurlWeb() override;

  int get(std::string_view address) override;
  int download(std::string_view address, std::string_view storage_path) override;
  void update() override;

 private:
  class Transfer;

  int begin(std::string_view address, std::optional<std::string> storage_path);
  Message conclude(const Transfer& transfer, bool arrived);

  MessageQueue& messages_;
  Storage& storage_;
  WebLimits limits_;
  // Held as a plain pointer with its own deleter, so that this header does not need curl's.
  std::unique_ptr<void, void (*)(void*)> multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  int last_request_ = 0;
};

}  // namespace moss
