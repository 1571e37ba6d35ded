/*
 * Checks the game's periodic look at the network, which sets both the no-internet overlay and
 * whether play may go on. Each test opens a FlowScene, forces a reachability and runs game time
 * past the check, then reads CanPlay and the overlay. The table covers one check from different
 * starting states; the last test follows two checks in a row, with their timing and log lines.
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

enum class Holder { None, LosePanel, PausePanel, AfterBossWindow, RewardedAd };

struct WatchCase {
  // Also becomes the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  NetworkReachability network;
  Holder holder;  // what holds play when the check comes
  bool canPlayAfter;
  bool overlayAfter;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct
// as raw bytes.
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

// Finds its objects in the loaded scene, so call it after Open.
void Hold(FlowScene& scene, Holder holder) {
  switch (holder) {
    case Holder::None:
      return;
    case Holder::LosePanel:
      return scene.Find("Canvas/LosePanel").SetActive(true);
    case Holder::PausePanel:
      return scene.Find("Canvas/PausePanel").SetActive(true);
    case Holder::AfterBossWindow:
      return scene.Find("Canvas/AfterBoss").SetActive(true);
    case Holder::RewardedAd:
      return scene.control().SetIsRewardedAdShown_(true);
  }
}

// Play starts held; the check 20 s on lets it go only when nothing holds it.
// (With nothing holding it, the frame's own restore lets it go too.)
class CheckInternetTest : public testing::TestWithParam<WatchCase> {};

TEST_P(CheckInternetTest, TheCheckSetsPlayAndTheOverlayFromTheNetwork) {
  const WatchCase& c = GetParam();
  FlowScene scene;
  scene.Open();
  GameControl& control = scene.control();
  Hold(scene, c.holder);
  control.SetCanPlay(false);
  // The overlay starts as the opposite of what the case expects, so a check that never ran would
  // fail the test.
  scene.Find("Canvas/NoInternet").SetActive(c.network != NetworkReachability::NotReachable);
  scene.engine.app().ForceReachability(c.network);

  // 20.1 s takes in the check at 20 s but not the one at 40 s.
  scene.Run(kCheckInterval + 0.1f);
  EXPECT_EQ(control.CanPlay(), c.canPlayAfter);
  EXPECT_EQ(scene.Shown("Canvas/NoInternet"), c.overlayAfter);
}

constexpr auto kLocal = NetworkReachability::ReachableViaLocalAreaNetwork;

// The case without a network sits under an ad because, with nothing holding play, the next frame
// would restore it.
INSTANTIATE_TEST_SUITE_P(
    States, CheckInternetTest,
    testing::Values(
        WatchCase{"NoNetworkUnderAnAd", NetworkReachability::NotReachable, Holder::RewardedAd,
                  false, true},
        WatchCase{"Carrier", NetworkReachability::ReachableViaCarrierDataNetwork, Holder::None,
                  true, false},
        WatchCase{"Local", kLocal, Holder::None, true, false},
        WatchCase{"LocalOverLosePanel", kLocal, Holder::LosePanel, false, false},
        WatchCase{"LocalOverPausePanel", kLocal, Holder::PausePanel, false, false},
        WatchCase{"LocalBehindTheWindowAfterABoss", kLocal, Holder::AfterBossWindow, false, false},
        WatchCase{"LocalUnderARewardedAd", kLocal, Holder::RewardedAd, false, false}),
    [](const testing::TestParamInfo<WatchCase>& info) { return info.param.name; });

TEST(CheckInternetWatchTest, ChecksEveryTwentySecondsAndLogsTheState) {
  FlowScene scene;
  LogCapture log;
  scene.Open();
  scene.engine.app().ForceReachability(NetworkReachability::NotReachable);
  scene.Run(kCheckInterval - 0.5f);
  EXPECT_FALSE(scene.Shown("Canvas/NoInternet")) << "no check before 20 s";
  // Brings the total to 20.1 s, just past the first check; the single frame and the 20 s run below
  // then pass the second, near 40 s.
  scene.Run(0.6f);
  EXPECT_TRUE(scene.Shown("Canvas/NoInternet"));
  scene.Frame();
  EXPECT_TRUE(scene.control().CanPlay()) << "the next frame restores play: no panel blocks it";

  scene.engine.app().ForceReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  scene.Run(kCheckInterval);
  EXPECT_FALSE(scene.Shown("Canvas/NoInternet"));
  EXPECT_THAT(log.lines(), testing::Contains("[info] INTERNET STATUS: NotReachable"));
  EXPECT_THAT(log.lines(),
              testing::Contains("[info] INTERNET STATUS: ReachableViaLocalAreaNetwork"));
}

}  // namespace
}  // namespace spindrop
