#include "platform/headless/virtual_web.hpp"

#include <fmt/chrono.h>

namespace moss {

int VirtualWeb::get(std::string_view /*address*/) {
  ++last_request_;
  const std::string date = fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(clock_.now()));
  messages_.post(device_.is_online() ? completed_reply(last_request_, {{"Date", date}})
                                     : failed_reply(last_request_));
  return last_request_;
}

int VirtualWeb::download(std::string_view /*address*/, std::string_view /*storage_path*/) {
  messages_.post(failed_reply(++last_request_));
  return last_request_;
}

}  // namespace moss
