/*
 * Walks the system's list of network links and stops at the first that is running, is not the
 * loopback and has an IPv4 or IPv6 address.
 */
#include "platform/network/connection.hpp"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

namespace moss {
namespace {

bool leads_outside(const ifaddrs& link) {
  // A link without an address has a null pointer here, so that is tested before the family is
  // read.
  const bool has_address =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  return has_address && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool has_network_connection() {
  ifaddrs* first = nullptr;
  if (::getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, ::freeifaddrs);

  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (leads_outside(*link)) return true;
  }
  return false;
}

}  // namespace moss
