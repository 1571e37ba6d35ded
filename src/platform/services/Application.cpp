/*
 * Answers what the game asks of its surroundings: whether a network is reachable, whether a link
 * may be opened, and the frame rate, focus and quit state of the run. Reachability comes from a
 * forced state, else from the environment, else from the machine's interfaces, whose result is
 * kept between questions. A link has to pass the address checks before SDL gets it. Apart from the
 * product name and version, the static Application calls go through App() to the services of the
 * current engine, so they need one to exist.
 */
#include "platform/services/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/common/SdlFunctions.h"

namespace spindrop {

namespace {

constexpr const char* kNetworkVariable = "SPINDROP_NETWORK";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts keep bytes of 0x80 and above from reaching tolower as negative values, which would
  // be undefined behaviour.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsCellularModem(std::string_view name) {
  for (std::string_view prefix : {"wwan", "rmnet", "ppp"})
    if (name.starts_with(prefix)) return true;
  return false;
}

// getifaddrs gives an entry per address, so an interface that is up but has only a link-layer
// entry does not count, and neither does loopback.
bool CarriesTraffic(const NetworkInterface& interface) {
  const bool working = (interface.flags & IFF_UP) && (interface.flags & IFF_RUNNING);
  const bool hasIpAddress = interface.family == AF_INET || interface.family == AF_INET6;
  return working && !(interface.flags & IFF_LOOPBACK) && hasIpAddress;
}

std::vector<NetworkInterface> MachineInterfaces() {
  ifaddrs* list = nullptr;
  // A failed listing gives an empty list, which ReachabilityOf reads as NotReachable.
  if (::getifaddrs(&list) != 0) {
    Debug::LogError(std::string("Cannot list the network interfaces: ") + std::strerror(errno));
    return {};
  }
  std::vector<NetworkInterface> interfaces;
  // The names are copied because freeifaddrs releases the whole list. An entry without an address
  // has a null ifa_addr and is kept as AF_UNSPEC, which CarriesTraffic turns down.
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
    interfaces.push_back({entry->ifa_name, entry->ifa_flags,
                          entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC});
  ::freeifaddrs(list);
  return interfaces;
}

// Unset, empty and unrecognised values all give nullopt, which leaves the answer to the
// interfaces; only the unrecognised one is logged.
std::optional<NetworkReachability> ReachabilityFromEnvironment() {
  const char* value = std::getenv(kNetworkVariable);
  if (!value || !*value) return std::nullopt;
  const auto state = ParseNetworkReachability(value);
  if (!state)
    Debug::LogWarning(std::string("Ignoring ") + kNetworkVariable + "=" + value +
                      ": expected none, carrier or local");
  return state;
}

bool IsHostCharacter(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c >= 0x80;  // >= 0x80: international names
}

bool IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// host, host:port, [v6 address], [v6 address]:port; user information before '@' is skipped.
bool IsHostAndPort(std::string_view authority) {
  // The last '@' ends the user information, so of "a@b@host" only "host" is checked.
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    // close is 1 for "[]", which holds no address.
    if (close == std::string_view::npos || close == 1) return false;
    // Dots are let through for IPv6 addresses that end in IPv4 notation.
    for (char c : authority.substr(1, close - 1))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    const std::string_view after = authority.substr(close + 1);
    return after.empty() || (after.starts_with(':') && IsPort(after.substr(1)));
  }
  std::string_view host = authority;
  // Splitting at the first colon refuses an IPv6 address without brackets: what follows still
  // contains a colon, so IsPort fails. "host:" is refused too, because its port is empty.
  if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    if (!IsPort(authority.substr(colon + 1))) return false;
    host = authority.substr(0, colon);
  }
  if (host.empty()) return false;
  for (char c : host)
    if (!IsHostCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

bool IsWebAddress(std::string_view url) {
  // Spaces and control characters are refused anywhere in the address, the path included.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  // Stays empty when neither scheme matches, and IsHostAndPort then refuses the empty host.
  std::string_view rest;
  for (std::string_view scheme : {"http://", "https://"})
    if (StartsWithIgnoringCase(url, scheme)) rest = url.substr(scheme.size());
  return IsHostAndPort(rest.substr(0, rest.find_first_of("/?#")));
}

// Keeps a refused address from putting control characters into the log.
std::string Printable(std::string_view text) {
  std::string printable;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      // Room for four characters and the terminator: a newline becomes \x0a.
      std::array<char, 5> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02x", static_cast<unsigned char>(c));
      printable += escaped.data();
    } else {
      printable += c;
    }
  }
  return printable;
}

AppServices& App() { return Engine::Current().app(); }

}  // namespace

const char* NetworkReachabilityName(NetworkReachability state) {
  switch (state) {
    case NetworkReachability::NotReachable:
      return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a value outside the enumerators.
  return "NotReachable";
}

std::optional<NetworkReachability> ParseNetworkReachability(std::string_view text) {
  struct Word {
    std::string_view shortForm;
    NetworkReachability state;
  };
  constexpr Word kWords[] = {
      {"none", NetworkReachability::NotReachable},
      {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
      {"local", NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (const Word& word : kWords)
    if (EqualsIgnoringCase(text, word.shortForm) ||
        EqualsIgnoringCase(text, NetworkReachabilityName(word.state)))
      return word.state;
  return std::nullopt;
}

// One working interface that is no modem settles the answer, whatever the order: wwan0 with eth0
// gives the local network, wwan0 alone the carrier's, an empty list NotReachable.
NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces) {
  bool carrier = false;
  for (const NetworkInterface& interface : interfaces) {
    if (!CarriesTraffic(interface)) continue;
    if (!IsCellularModem(interface.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork
                 : NetworkReachability::NotReachable;
}

AppServices::AppServices(std::optional<NetworkReachability> forcedNetwork)
    : forced_(forcedNetwork), fromEnvironment_(ReachabilityFromEnvironment()) {}

// A forced or environment state returns before the watch is created. The environment is read once,
// in the constructor, so clearing the forced state falls back to the value found then.
NetworkReachability AppServices::Reachability() const {
  if (forced_) return *forced_;
  if (fromEnvironment_) return *fromEnvironment_;
  // Listening starts before the first list, so no change can fall between.
  if (!networkWatch_) networkWatch_ = std::make_unique<NetworkWatch>();
  if (networkWatch_->Changed()) listed_ = ReachabilityOf(MachineInterfaces());
  return listed_;
}

bool AppServices::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    Debug::LogWarning("Refused to open \"" + Printable(url) +
                      "\": only http and https addresses with a host are opened");
    return false;
  }
  // SDL takes a terminated string, which a string_view does not guarantee.
  const std::string address(url);
  // With openLinks off SDL is not called, yet the link still counts as opened: it is logged,
  // remembered and answered with true.
  if (openLinks && Sdl().OpenURL(address.c_str()) != 0) {
    Debug::LogError("Cannot open " + address + ": " + Sdl().GetError());
    return false;
  }
  Debug::Log((openLinks ? "Opened " : "Link noted, not opened: ") + address);
  lastOpenedUrl_ = address;
  return true;
}

std::string Application::productName() { return "Spindrop"; }

std::string Application::version() { return SPINDROP_VERSION; }

int Application::targetFrameRate() { return App().targetFrameRate; }

void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }

void Application::SetVSyncCount(int count) { App().vSyncCount = count; }

int Application::vSyncCount() { return App().vSyncCount; }

NetworkReachability Application::internetReachability() { return App().Reachability(); }

bool Application::OpenURL(std::string_view url) { return App().OpenURL(url); }

void Application::Quit() { App().RequestQuit(); }

bool Application::isFocused() { return App().isFocused(); }

}  // namespace spindrop
