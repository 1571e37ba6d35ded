/*
 * Checks how the game learns which kind of network it has, which links it accepts, and how the
 * static Application calls reach the running engine. Reachability is settled in layers: a forced
 * state first, then the SPINDROP_NETWORK variable, then the machine's own interfaces. The name
 * parser and the interface classifier are tested alone with tables, so those results do not depend
 * on the machine. OpenURL only judges and records an address, so the tests read its answer, the
 * last accepted address and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/services/Application.h"

namespace spindrop {
namespace {

using State = NetworkReachability;
using testing::HasSubstr;
using testing::StartsWith;

// A name must match as a whole, apart from case: a trailing space, as in "local ", an extra
// letter, as in "nonex", or a mere beginning, as in "Reachable", gives no state.
TEST(NetworkReachabilityNames, ParsesNamesAndShortFormsInAnyCase) {
  const std::pair<const char*, std::optional<State>> cases[] = {
      {"NotReachable", State::NotReachable},
      {"ReachableViaCarrierDataNetwork", State::ReachableViaCarrierDataNetwork},
      {"ReachableViaLocalAreaNetwork", State::ReachableViaLocalAreaNetwork},
      {"reachablevialocalareanetwork", State::ReachableViaLocalAreaNetwork},
      {"none", State::NotReachable},
      {"Carrier", State::ReachableViaCarrierDataNetwork},
      {"LOCAL", State::ReachableViaLocalAreaNetwork},
      {"", std::nullopt},
      {"wifi", std::nullopt},
      {"local ", std::nullopt},
      {"nonex", std::nullopt},
      {"Reachable", std::nullopt},
  };
  for (const auto& [text, state] : cases) EXPECT_EQ(ParseNetworkReachability(text), state) << text;
  // Each name the program prints must also be one it can read back.
  for (State state : {State::NotReachable, State::ReachableViaCarrierDataNetwork,
                      State::ReachableViaLocalAreaNetwork})
    EXPECT_EQ(ParseNetworkReachability(NetworkReachabilityName(state)), state);
}

TEST(NetworkReachabilityOf, ClassifiesWorkingInterfacesByName) {
  // An interface counts only with both flags set; the cases below drop one at a time.
  constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
  struct Case {
    std::vector<NetworkInterface> interfaces;
    State expected;
  };
  // The rules show best in the mixed lists: a local network wins over a carrier one even when it
  // is listed second, and the loopback never counts. In the last case eth0 has only a link layer
  // entry, so wwan0 decides and the result is the carrier network.
  const Case cases[] = {
      {{}, State::NotReachable},
      {{{"lo", kWorking | IFF_LOOPBACK, AF_INET}}, State::NotReachable},
      {{{"eth0", kWorking, AF_INET}}, State::ReachableViaLocalAreaNetwork},
      {{{"enp3s0", kWorking, AF_INET6}}, State::ReachableViaLocalAreaNetwork},
      {{{"wlan0", kWorking, AF_INET}}, State::ReachableViaLocalAreaNetwork},
      {{{"wwan0", kWorking, AF_INET}}, State::ReachableViaCarrierDataNetwork},
      {{{"rmnet_data0", kWorking, AF_INET6}}, State::ReachableViaCarrierDataNetwork},
      {{{"ppp0", kWorking, AF_INET}}, State::ReachableViaCarrierDataNetwork},
      {{{"wwan0", kWorking, AF_INET}, {"wlan0", kWorking, AF_INET}},
       State::ReachableViaLocalAreaNetwork},
      {{{"eth0", IFF_UP, AF_INET}}, State::NotReachable},       // no carrier on the cable
      {{{"eth0", IFF_RUNNING, AF_INET}}, State::NotReachable},  // switched off
      {{{"eth0", kWorking, AF_PACKET}}, State::NotReachable},   // link layer only, no IP
      {{{"lo", kWorking | IFF_LOOPBACK, AF_INET},
        {"eth0", kWorking, AF_PACKET},
        {"wwan0", kWorking, AF_INET6}},
       State::ReachableViaCarrierDataNetwork},
  };
  for (const Case& c : cases) {
    std::string names;
    // Only labels a failure, since the cases have no names of their own.
    for (const auto& interface : c.interfaces) names += interface.name + " ";
    EXPECT_EQ(ReachabilityOf(c.interfaces), c.expected) << names;
  }
}

// Sets SPINDROP_NETWORK for one test.
class ScopedNetworkVariable {
 public:
  // The final 1 makes setenv replace a value that is already there. The destructor clears the
  // variable even when an assertion leaves the test early.
  explicit ScopedNetworkVariable(const char* value) { ::setenv("SPINDROP_NETWORK", value, 1); }
  ~ScopedNetworkVariable() { ::unsetenv("SPINDROP_NETWORK"); }
};

TEST(AppServicesReachability, ForcedStateBeatsTheEnvironmentWhichBeatsTheMachine) {
  // Stays set for the whole test, so every forced answer below has a different one to beat.
  ScopedNetworkVariable variable("carrier");
  AppServices forced(State::NotReachable);
  EXPECT_EQ(forced.Reachability(), State::NotReachable);
  forced.ForceReachability(State::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(forced.Reachability(), State::ReachableViaLocalAreaNetwork);
  // An empty optional lifts the force, and the variable shows through again.
  forced.ForceReachability(std::nullopt);
  EXPECT_EQ(forced.Reachability(), State::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(AppServices().Reachability(), State::ReachableViaCarrierDataNetwork);
}

TEST(AppServicesReachability, UnknownEnvironmentWordIsIgnoredWithAWarning) {
  // Read before the variable is set, to have the machine's own answer to compare with. It also
  // comes before the log capture, which should hold nothing but the warning.
  const State machine = AppServices().Reachability();
  ScopedNetworkVariable variable("sometimes");
  LogCapture log;
  EXPECT_EQ(AppServices().Reachability(), machine);
  // An assertion, not an expectation, because the next line reads the first entry and needs it to
  // exist.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("SPINDROP_NETWORK=sometimes"));
}

TEST(AppServicesOpenURL, OpensOnlyWebAddressesWithAHost) {
  const std::pair<const char*, bool> cases[] = {
      {"https://vk.com/spindrop", true},
      {"http://example.com", true},
      {"https://example.com/path?q=1&r=2#top", true},
      {"HTTPS://Example.COM/", true},
      {"http://localhost:8080/", true},
      {"https://[::1]:443/x", true},
      {"https://player@host.org/", true},
      {"https://пример.рф/", true},
      {"", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"//example.com", false},
      {"http:/example.com", false},
      {"http://", false},
      {"https:///path", false},
      {"http://:80/", false},
      {"http://host:port/", false},
      {"http://host:123456/", false},
      {"https://[zz]/", false},
      {"https://[::1/", false},
      {"http://exa mple.com", false},
      {"http://example.com/a b", false},
      {"http://example.com/\n", false},
      {"http://example.com/\x7f", false},
      {"https://example.com;x/", false},
  };
  LogCapture log;
  for (const auto& [url, accepted] : cases) {
    // The log is emptied for every address because each must leave exactly one line, be it
    // accepted or refused.
    log.Clear();
    // A new object for each address starts with no last opened link, so a refused address is
    // checked against an empty string and not against an earlier success.
    AppServices app;
    EXPECT_EQ(app.OpenURL(url), accepted) << url;
    EXPECT_EQ(app.lastOpenedUrl(), accepted ? url : "") << url;
    ASSERT_EQ(log.lines().size(), 1u) << url;
    EXPECT_THAT(log.lines()[0], StartsWith(accepted ? "[info] Link noted, not opened: "
                                                    : "[warning] Refused to open \""))
        << url;
  }
  // Control characters reach the log escaped.
  log.Clear();
  // The newline, byte 0x0a, comes out as the four characters \x0a, so the rest of the address
  // cannot pass for a log line of its own.
  AppServices().OpenURL("http://a/\n[error] forged");
  EXPECT_THAT(log.lines()[0], HasSubstr("http://a/\\x0a[error] forged"));
}

TEST(ApplicationFacade, ReachesTheCurrentEnginesServices) {
  EngineSettings settings;
  settings.memoryPrefs = true;
  // Forces the state through the settings, so the result does not depend on the machine the test
  // runs on.
  settings.network = State::ReachableViaCarrierDataNetwork;
  // The static calls below name no engine; they find this one because it is the current one while
  // it lives.
  Engine engine(settings);
  EXPECT_EQ(Application::internetReachability(), State::ReachableViaCarrierDataNetwork);
  LogCapture log;
  EXPECT_TRUE(Application::OpenURL("https://vk.com/spindrop"));
  EXPECT_EQ(engine.app().lastOpenedUrl(), "https://vk.com/spindrop");
  EXPECT_FALSE(engine.app().quitRequested());
  // Quitting only raises a request on the engine's services, so the test goes on and can read it.
  Application::Quit();
  EXPECT_TRUE(engine.app().quitRequested());
}

}  // namespace
}  // namespace spindrop
