#pragma once

namespace spindrop {

// Hears from the kernel when a network interface or one of its addresses
// changes, so that the interfaces need listing again only after that: a list
// costs a round of netlink messages, a look here one read that finds nothing.
class NetworkWatch {
 public:
  NetworkWatch();
  ~NetworkWatch();
  NetworkWatch(const NetworkWatch&) = delete;
  NetworkWatch& operator=(const NetworkWatch&) = delete;

  // Whether anything may have changed since the last call: true at the first
  // call, after every change, when changes were lost, and always when the
  // kernel cannot be listened to.
  bool Changed();

 private:
  int socket_ = -1;
  bool first_ = true;
};

}  // namespace spindrop
