/*
 * Builds the messages that answer web requests and reads response headers back out of them.
 * Writing and reading share header_field, so both sides agree on the key.
 */
#include "platform/web.hpp"

#include "platform/ascii.hpp"

namespace moss {
namespace {

/// The prefix keeps a server from setting the reply's own fields.
std::string header_field(std::string_view name) {
  // "Content-Type" is kept as "header:content-type", and a header called "status" cannot overwrite
  // the reply's own status.
  return "header:" + lower_case(name);
}

Message reply_to(int request, double status) {
  return {{{"id", static_cast<double>(request)}, {"status", status}}};
}

}  // namespace

Message completed_reply(int request, const ValueMap& headers) {
  Message reply = reply_to(request, 0);
  // Names that differ only in letter case share one key, so the last in map order wins.
  for (const auto& [name, value] : headers) reply.fields[header_field(name)] = value;
  return reply;
}

Message failed_reply(int request) {
  return reply_to(request, -1);
}

std::optional<std::string> response_header(const Message& reply, std::string_view name) {
  return find_text(reply.fields, header_field(name));
}

}  // namespace moss
