/*
 * Ties the page's fetch answers to the game's messages: `get` returns a number at once, and
 * `update` drains the waiting answers and posts each usable one as completed or failed under its
 * number.
 */
#include "platform/browser/browser_web.hpp"

#include <nlohmann/json.hpp>

#include "platform/browser/page.hpp"

namespace moss {

int BrowserWeb::get(std::string_view address) {
  page::fetch(++last_request_, address);
  return last_request_;
}

int BrowserWeb::download(std::string_view /*address*/, std::string_view /*storage_path*/) {
  // Posted before the caller has the number that the reply bears.
  messages_.post(failed_reply(++last_request_));
  return last_request_;
}

void BrowserWeb::update() {
  while (const auto text = page::take_reply()) {
    // With exceptions turned off, malformed text parses to a discarded value, which is no object.
    const auto reply = nlohmann::json::parse(*text, nullptr, false);
    if (!reply.is_object()) continue;
    // A failed request has no headers, and a constant object's missing member is not to be indexed.
    const auto id = reply.find("id");
    const auto given = reply.find("headers");
    if (id == reply.end() || !id->is_number_integer()) continue;
    const int request = id->get<int>();
    if (given == reply.end() || !given->is_object()) {
      messages_.post(failed_reply(request));
      continue;
    }
    ValueMap headers;
    for (const auto& [name, value] : given->items()) {
      if (value.is_string()) headers[name] = value.get<std::string>();
    }
    messages_.post(completed_reply(request, headers));
  }
}

}  // namespace moss
