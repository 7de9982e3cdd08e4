/*
 * Runs web requests side by side on one curl multi handle, without making the caller wait. begin()
 * starts a transfer and returns its number; update() moves all of them on and posts one message
 * for each that has ended, so nothing advances unless update() is called. A request that cannot
 * start has its failed reply posted at once, so the caller learns of it through the same queue. A
 * get() is answered with the reply's headers, while a download() gathers the body in memory and
 * writes it to storage at the end.
 */
#include "platform/network/curl_web.hpp"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

#include "platform/ascii.hpp"

namespace moss {

/// One request on its way.
class CurlWeb::Transfer {
 public:
  Transfer(CURLM* multi, int number, std::optional<std::string> path)
      : request(number), storage_path(std::move(path)), multi_(multi) {}
  // curl keeps a pointer to this object for its callbacks, so it must stay at one address. CurlWeb
  // therefore holds each transfer by unique_ptr.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // curl wants a handle taken out of its multi handle before it is freed, so the multi handle
    // must outlive the transfer.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  bool start(const std::string& address, const WebLimits& limits) {
    constexpr long most_redirects = 5;
    // An address with no scheme counts as secure, because curl is told below to read it as https.
    // Only a request that itself begins with "http:", in any letter case, may be redirected to
    // plain http.
    const bool secure = !lower_case(address).starts_with("http:");
    bytes_allowed_ = limits.reply_bytes;

    curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy_, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, most_redirects);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    // Giving up would wait for a slow name lookup otherwise.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    return curl_multi_add_handle(multi_, easy_) == CURLM_OK;
  }

  bool owns(const CURL* easy) const { return easy == easy_; }

  bool server_agreed() const {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
  }

  const int request;
  const std::optional<std::string> storage_path;
  ValueMap headers;
  std::string body;

 private:
  static std::size_t on_header(char* bytes, std::size_t /*always_one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
      transfer.headers.clear();  // They were a redirection's.
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      // Only the first colon splits the line, so a time such as "10:30" in a value stays whole.
      // When a header is repeated, the last one wins.
      transfer.headers[std::string(line.substr(0, colon))] = std::string(trim_blanks(line.substr(colon + 1)));
    }
    return transfer.accept(count);
  }

  static std::size_t on_body(char* bytes, std::size_t /*always_one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // The body of a get() is not kept, but it still counts towards the limit.
    if (transfer.storage_path) transfer.body.append(bytes, count);
    return transfer.accept(count);
  }

  /// Accepting fewer bytes than have come ends the transfer as failed.
  std::size_t accept(std::size_t count) {
    // Headers and body draw on one allowance. With 100 bytes left, a piece of 150 returns 100 and
    // leaves 0.
    count = std::min(count, bytes_allowed_);
    bytes_allowed_ -= count;
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  std::size_t bytes_allowed_ = 0;
};

CurlWeb::CurlWeb(MessageQueue& messages, Storage& storage, WebLimits limits)
    : messages_(messages),
      storage_(storage),
      limits_(limits),
      multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_.reset(curl_multi_init());
}

CurlWeb::~CurlWeb() {
  // The order matters: the transfers detach themselves from the multi handle, so they go first,
  // and curl's global state goes last. Requests still on their way end without a message.
  transfers_.clear();
  multi_.reset();
  curl_global_cleanup();
}

int CurlWeb::get(std::string_view address) {
  return begin(address, std::nullopt);
}

int CurlWeb::download(std::string_view address, std::string_view storage_path) {
  return begin(address, std::string(storage_path));
}

void CurlWeb::update() {
  if (transfers_.empty()) return;

  int unused_count = 0;
  curl_multi_perform(multi_.get(), &unused_count);
  while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &unused_count)) {
    const auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& candidate) {
      return candidate->owns(ended->easy_handle);
    });
    // The result is read before the erase, since removing the handle from the multi handle makes
    // `ended` invalid.
    messages_.post(conclude(**transfer, ended->data.result == CURLE_OK));
    transfers_.erase(transfer);
  }
}

int CurlWeb::begin(std::string_view address, std::optional<std::string> storage_path) {
  // The number is used up even if the start fails, so the failed reply carries the number that the
  // caller gets back. The first request is 1.
  auto transfer = std::make_unique<Transfer>(multi_.get(), ++last_request_, std::move(storage_path));
  if (transfer->start(std::string(address), limits_)) {
    transfers_.push_back(std::move(transfer));
  } else {
    messages_.post(failed_reply(last_request_));
  }
  return last_request_;
}

// A get() completes with any HTTP status, even 404, as long as the reply arrived. A download also
// needs a status from 200 to 299, checked before the write so that an error page does not end up
// in storage, and then a write that succeeds.
Message CurlWeb::conclude(const Transfer& transfer, bool arrived) {
  bool completed = arrived;
  if (arrived && transfer.storage_path) {
    completed = transfer.server_agreed() && storage_.write(*transfer.storage_path, transfer.body);
  }
  return completed ? completed_reply(transfer.request, transfer.headers) : failed_reply(transfer.request);
}

}  // namespace moss
