#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/NetworkWatch.h"

namespace spindrop {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

const char* NetworkReachabilityName(NetworkReachability state);
// Takes the names above or the short forms "none", "carrier" and "local", in
// any case.
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view text);

// One network interface of the machine, as getifaddrs reports it.
struct NetworkInterface {
  std::string name;
  unsigned flags = 0;  // IFF_UP, IFF_RUNNING, IFF_LOOPBACK, ...
  int family = 0;      // AF_INET, AF_INET6, or another address family
};

// What the interfaces give: a local network through any working interface with
// an IP address, the carrier's data network through cellular modems only.
NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces);

// Application services of the current run.
class AppServices {
 public:
  // Without a forced state, the environment's SPINDROP_NETWORK (same words as
  // ParseNetworkReachability) may fix one.
  explicit AppServices(std::optional<NetworkReachability> forcedNetwork = std::nullopt);

  int targetFrameRate = 30;
  int vSyncCount = 0;
  // Reads the machine's network interfaces, unless a state is forced; they
  // are listed again only once the kernel tells of a change.
  NetworkReachability Reachability() const;
  void ForceReachability(std::optional<NetworkReachability> state) { forced_ = state; }
  // Opens an http or https address in the browser; anything else is refused.
  bool OpenURL(std::string_view url);
  // Addresses opened during the run (the last one first reads in tests).
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
  // Headless runs note links instead of opening them.
  bool openLinks = false;
  // The game asked to end the program; the main loop ends after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Whether the program's window has the input focus; a run without a window
  // always has it. The window runner follows the window's focus events.
  bool isFocused() const { return focused_; }
  void SetFocused(bool focused) { focused_ = focused; }

 private:
  bool quitRequested_ = false;
  bool focused_ = true;
  std::optional<NetworkReachability> forced_;
  std::optional<NetworkReachability> fromEnvironment_;
  mutable std::unique_ptr<NetworkWatch> networkWatch_;
  mutable NetworkReachability listed_ = NetworkReachability::NotReachable;
  std::string lastOpenedUrl_;
};

// Static access, as game code uses it.
struct Application {
  static std::string productName();
  static std::string version();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void SetVSyncCount(int count);
  static int vSyncCount();
  static NetworkReachability internetReachability();
  static bool OpenURL(std::string_view url);
  // Asks the program to end (the loop that runs the engine reads quitRequested).
  static void Quit();
  // The window has the input focus (a player who switched away has not).
  static bool isFocused();
};

}  // namespace spindrop
