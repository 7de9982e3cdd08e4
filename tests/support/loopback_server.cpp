#include "support/loopback_server.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace moss {
namespace {

/// Reads a whole request and gives the middle of its "GET /path HTTP/1.1".
std::string requested_path(const Descriptor& client) {
  std::string request;
  std::array<char, 1024> piece{};
  while (!request.ends_with("\r\n\r\n")) {
    const ssize_t count = ::recv(client.number(), piece.data(), piece.size(), 0);
    // A client that closes or fails midway yields an empty path, which is then looked up like any
    // other.
    if (count <= 0) return "";
    request.append(piece.data(), count);
  }
  // For "GET /a HTTP/1.1" the start is 4 and the next space is at 6, so two characters, "/a", are
  // taken.
  const std::size_t start = request.find(' ') + 1;
  return request.substr(start, request.find(' ', start) - start);
}

}  // namespace

std::string http_reply(int status, std::string_view body, std::string_view headers) {
  // The blank line that ends the head follows the extra headers directly, so each of those must
  // bring its own "\r\n".
  return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                     body.size(), headers, body);
}

LoopbackServer::LoopbackServer(Pages pages)
    : pages_(std::move(pages)), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  ::setenv("no_proxy", "127.0.0.1", 1);

  // The port stays zero, which lets the system pick a free one; getsockname then writes it into
  // place.
  sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic_place = reinterpret_cast<sockaddr*>(&place);
  socklen_t size = sizeof place;
  if (::bind(listener_.number(), generic_place, size) != 0 || ::listen(listener_.number(), SOMAXCONN) != 0 ||
      ::getsockname(listener_.number(), generic_place, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "The loopback server cannot listen");
  }
  port_ = ntohs(place.sin_port);
  // Started last, because serve() uses the listener and the pages at once.
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  ::shutdown(listener_.number(), SHUT_RDWR);  // Wakes the thread from its wait for a client.
  thread_.join();
}

std::string LoopbackServer::address(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void LoopbackServer::serve() const {
  std::vector<Descriptor> kept_waiting;
  while (Descriptor client{::accept(listener_.number(), nullptr, nullptr)}) {
    const auto page = pages_.find(requested_path(client));
    // An unknown path gets a 404, while a page listed without a reply leaves the client waiting.
    const std::optional<std::string> reply = page == pages_.end() ? http_reply(404, "") : page->second;
    // MSG_NOSIGNAL keeps a client that has already hung up from ending the process with SIGPIPE.
    if (reply) {
      ::send(client.number(), reply->data(), reply->size(), MSG_NOSIGNAL);
    } else {
      // Moving the descriptor here keeps the connection open and silent until the server stops;
      // otherwise it would close at the end of this pass.
      kept_waiting.push_back(std::move(client));
    }
  }
}

}  // namespace moss
