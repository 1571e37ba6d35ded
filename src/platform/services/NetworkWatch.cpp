/*
 * Subscribes to the kernel's link and address notices over a netlink socket and reduces them to a
 * yes or no answer. If the socket cannot be set up, socket_ stays -1 and each call answers yes.
 */
#include "platform/services/NetworkWatch.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/common/Log.h"

namespace spindrop {

NetworkWatch::NetworkWatch() {
  socket_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
  if (socket_ >= 0 &&
      ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    return;
  Debug::LogWarning(std::string("Cannot listen for network changes (") + std::strerror(errno) +
                    "): the interfaces are listed at every look");
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

NetworkWatch::~NetworkWatch() {
  if (socket_ >= 0) ::close(socket_);
}

// Every message is a change; a full queue (ENOBUFS) dropped some.
bool NetworkWatch::Changed() {
  // The first call reports a change even with nothing queued, since the caller has no earlier list
  // to rely on.
  bool changed = first_ || socket_ < 0;
  first_ = false;
  if (socket_ < 0) return changed;
  char buffer[8192];
  // Drains the queue without reading the contents, so three waiting messages give one true and the
  // next call starts afresh.
  for (;;) {
    const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
    if (got > 0) {
      changed = true;
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      // An empty queue is the normal end; other errors may hide a change and so count as one.
      if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) changed = true;
      return changed;
    }
  }
}

}  // namespace spindrop
