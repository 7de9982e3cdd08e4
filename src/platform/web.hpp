#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/message.hpp"

namespace moss {

/// Requests that never hold up a step. Each is answered by exactly one message whose "id" is the request's
/// number and whose "status" is 0 when it completed and negative when it failed.
class Web {
 public:
  virtual ~Web() = default;

  virtual int get(std::string_view address) = 0;
  /// Replaces the stored file only when the whole of a successful reply has arrived.
  virtual int download(std::string_view address, std::string_view storage_path) = 0;

  /// Once a step.
  virtual void update() = 0;
};

/// The message for a request that was answered, whatever the server said. `headers` are by name.
Message completed_reply(int request, const ValueMap& headers);
Message failed_reply(int request);

/// A response header of a web reply, by its name in any letter case.
std::optional<std::string> response_header(const Message& reply, std::string_view name);

}  // namespace moss
