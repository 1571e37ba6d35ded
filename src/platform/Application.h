#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spindrop {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* NetworkReachabilityName(NetworkReachability state);
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view text);

// Application services of the current run.
class AppServices {
 public:
  explicit AppServices(std::optional<NetworkReachability> forcedNetwork = std::nullopt);

  int targetFrameRate = 30;
  int vSyncCount = 0;
  // Reads the machine's network interfaces, unless a state is forced.
  NetworkReachability Reachability() const;
  void ForceReachability(std::optional<NetworkReachability> state) { forced_ = state; }
  // Opens an http or https address in the browser; anything else is refused.
  bool OpenURL(std::string_view url);
  // Addresses opened during the run (the last one first reads in tests).
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
  // Headless runs note links instead of opening them.
  bool openLinks = false;

 private:
  std::optional<NetworkReachability> forced_;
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
};

}  // namespace spindrop
