#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/files/disk.hpp"

namespace moss {

/// A whole HTTP reply. Each line of `headers` ends in "\r\n".
std::string http_reply(int status, std::string_view body, std::string_view headers = "");

/// A web server on this machine that answers each path with fixed bytes and hangs up. For none it stays
/// silent and keeps the line open; an unknown path is not found.
class LoopbackServer {
 public:
  using Pages = std::map<std::string, std::optional<std::string>>;

  explicit LoopbackServer(Pages pages);
  ~LoopbackServer();

  /// `path` begins with a slash.
  std::string address(std::string_view path) const;

 private:
  void serve() const;

  Pages pages_;
  Descriptor listener_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace moss
