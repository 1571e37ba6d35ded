/*
 * Forces the network state and runs the scene past the controller's 20-second check, then reads
 * whether play is allowed and whether the no-internet overlay is up. The parameterised test
 * isolates the check for each state and blocking panel, and the last test lets the per-frame
 * restore of play run beside it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "FlowScene.h"
#include "gameflow/GameControl.h"
#include "platform/common/Log.h"
#include "platform/services/Application.h"

namespace spindrop {
namespace {

constexpr float kCheckInterval = 20.0f;

struct WatchCase {
  const char* name;
  NetworkReachability network;
  const char* blockingPanel;  // null: none shown
  // Says that the scene has a demo lose panel wired in, not that it is open. In the last case this
  // alone keeps the check from giving play back, although the overlay still goes.
  bool demoLosePanelSet;
  bool canPlayAfter;
  bool overlayAfter;
};

void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

// The per-frame restore is kept out of the way (a rewarded ad was shown), so
// only the watch decides.
class CheckInternetTest : public testing::TestWithParam<WatchCase> {};

TEST_P(CheckInternetTest, TheCheckSetsPlayAndTheOverlayFromTheNetwork) {
  const WatchCase& c = GetParam();
  FlowScene scene({.withDemoLosePanel = c.demoLosePanelSet});
  scene.Open();
  GameControl& control = scene.control();
  control.SetIsRewardedAdShown_(true);
  const bool reachable = c.network != NetworkReachability::NotReachable;
  // Play and the overlay start opposite to what the network alone would give, so a change proves
  // that the check acted. With a local network, play starts off and the overlay on; a blocking
  // panel then leaves play off while the overlay is still hidden.
  control.SetCanPlay(!reachable);
  scene.Find("Canvas/NoInternet").SetActive(reachable);
  if (c.blockingPanel) scene.Find(c.blockingPanel).SetActive(true);
  scene.engine.app().ForceReachability(c.network);

  // The first run stops at 19.5 s and the next ends at 20.1 s, so the check falls between the two
  // readings.
  scene.Run(kCheckInterval - 0.5f);
  EXPECT_EQ(control.CanPlay(), !reachable) << "no check before 20 s";
  scene.Run(0.6f);
  EXPECT_EQ(control.CanPlay(), c.canPlayAfter);
  EXPECT_EQ(scene.Shown("Canvas/NoInternet"), c.overlayAfter);
}

INSTANTIATE_TEST_SUITE_P(
    States, CheckInternetTest,
    testing::Values(
        WatchCase{"NoNetwork", NetworkReachability::NotReachable, nullptr, false, false, true},
        WatchCase{"Carrier", NetworkReachability::ReachableViaCarrierDataNetwork, nullptr, false,
                  true, false},
        WatchCase{"Local", NetworkReachability::ReachableViaLocalAreaNetwork, nullptr, false, true,
                  false},
        WatchCase{"LocalOverLosePanel", NetworkReachability::ReachableViaLocalAreaNetwork,
                  "Canvas/LosePanel", false, false, false},
        WatchCase{"LocalOverPausePanel", NetworkReachability::ReachableViaLocalAreaNetwork,
                  "Canvas/PausePanel", false, false, false},
        WatchCase{"LocalInADemoScene", NetworkReachability::ReachableViaLocalAreaNetwork, nullptr,
                  true, false, false}),
    [](const testing::TestParamInfo<WatchCase>& info) { return info.param.name; });

// The rewarded-ad flag is left alone here, so the per-frame restore works: a missing network stops
// play at the check, and the next frame allows it again while the overlay stays up.
TEST(CheckInternetWatchTest, ChecksEveryTwentySecondsAndLogsTheState) {
  FlowScene scene;
  LogCapture log;
  scene.Open();
  scene.engine.app().ForceReachability(NetworkReachability::NotReachable);
  scene.Run(kCheckInterval + 0.1f);
  EXPECT_TRUE(scene.Shown("Canvas/NoInternet"));
  scene.Frame();
  EXPECT_TRUE(scene.control().CanPlay()) << "the next frame restores play: no panel blocks it";

  scene.engine.app().ForceReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  // About 20.1 s have passed, so another 20 s crosses the second check at 40 s, which has to see
  // the new state.
  scene.Run(kCheckInterval);
  EXPECT_FALSE(scene.Shown("Canvas/NoInternet"));
  EXPECT_THAT(log.lines(), testing::Contains("[info] INTERNET STATUS: NotReachable"));
  EXPECT_THAT(log.lines(),
              testing::Contains("[info] INTERNET STATUS: ReachableViaLocalAreaNetwork"));
}

}  // namespace
}  // namespace spindrop
