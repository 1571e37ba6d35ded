/*
 * Plays the main scene with chosen advertising services and checks who shows an advertisement,
 * what it pays and how the game goes on afterwards. Each fixture fixes the services and the
 * viewer's answer through WithAds, and the tests then open the scene, wait for loading, ask for a
 * reward and wait for the card to close. Results are read from the panels, the saved preferences
 * and the play state. Loading, watching and paying all take scene time, so the RunFor and Frames
 * calls between the steps are part of what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManager.h"
#include "ads/HouseAdCard.h"
#include "ads/RewardedAdButton.h"
#include "platform/common/RunCounters.h"
#include "platform/services/Services.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "scenes/MainSceneFixture.h"
#include "scenes/main/MainSceneValues.h"

namespace spindrop {
namespace {

// Seconds an advertisement runs in these tests; WaitForTheCardToClose builds its time limit on the
// same value.
constexpr double kWatch = 1.0;

// Takes the three services in the order network, video, offerwall, then the answer the simulated
// viewer gives when the card is done.
SceneOptions WithAds(bool network, bool video, bool offerwall, AdShowResult viewer) {
  SceneOptions options;
  options.ads.adNetwork = network;
  options.ads.video = video;
  options.ads.offerwall = offerwall;
  options.ads.watchSeconds = kWatch;
  options.ads.viewer = viewer;
  return options;
}

// The main scene with the services the test names, a one-second
// advertisement and a viewer who answers by itself.
class AdsTest : public testing::MainSceneTest {
 protected:
  explicit AdsTest(SceneOptions options) : MainSceneTest(options) {}

  // These accessors dereference what they find, so the scene must be open before they are called.
  AdsManager& ads() { return *FindObjectOfType<AdsManager>(); }
  HouseAdCard& card() { return *FindObjectOfType<HouseAdCard>(); }
  Offerwall& offerwall() { return Services::Current().offerwall; }
  // The offerwall connects after its first request went unanswered; the next
  // scene finds it connected and gets content.
  void OpenWithOfferwallConnected() {
    Open();
    // The half second on top of the load time lets the first request run its course before
    // Restart, and the second wait does the same for the request of the new scene.
    RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
    control().Restart();
    Frames(1);
    RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  }
  // Brings up the lose panel directly instead of playing until a throw fails, then presses the
  // button that asks for a rewarded continue.
  void LoseAndAskToContinue() {
    StartGame();
    control().ShowLosePanel();
    Click("Canvas/LosePanel/Continue");
  }
  void WaitForTheCardToClose() {
    // Allows one second beyond the watch time, so 2 s in all. A failed ASSERT here leaves only
    // this helper; the calling test carries on with its next step.
    ASSERT_TRUE(RunUntil([this] { return !card().IsShowing(); }, static_cast<float>(kWatch) + 1.0f));
  }
};

class OfferwallAndNetworkTest : public AdsTest {
 protected:
  OfferwallAndNetworkTest() : AdsTest(WithAds(true, false, true, AdShowResult::Finished)) {}
};

TEST_F(OfferwallAndNetworkTest, OfferwallGoesFirstAndTheNetworkAdStaysLoadedForLater) {
  OpenWithOfferwallConnected();
  // Both sources must be ready before the click, or the test would not show which of them is
  // preferred.
  ASSERT_TRUE(offerwall().IsContentReady(ads().continueRewardPlacement_));
  ASSERT_TRUE(ads().continueRewardedAd_->IsLoaded());

  LoseAndAskToContinue();
  EXPECT_TRUE(control().IsRewardedAdShown_());
  EXPECT_FALSE(control().CanPlay());
  EXPECT_TRUE(card().IsShowing());
  // An advertisement that had been shown would no longer be loaded, as the double collect test
  // below expects of the network's.
  EXPECT_TRUE(ads().continueRewardedAd_->IsLoaded()) << "the ad network was not asked";

  WaitForTheCardToClose();
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/LosePanel")) << "the offerwall's reward continued the game";
  EXPECT_TRUE(control().CanPlay());
  EXPECT_EQ(RunCounters::Get("continues"), 1);
}

TEST_F(OfferwallAndNetworkTest, AppLaunchPays25OnShowAndAgainOnItsRewardRequest) {
  OpenWithOfferwallConnected();
  // Starting from 10 stars, the show adds 25 to make 35, and the reward request adds another 25 to
  // make 60.
  PlayerPrefs::SetInt("TotalStars", 10);
  offerwall().RequestContent(ads().appLaunchPlacement_);
  RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  offerwall().ShowContent(ads().appLaunchPlacement_);
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 35) << "the content show pays";
  WaitForTheCardToClose();
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 60) << "the reward request pays again";
  // The content was opened straight through the offerwall, not through a reward button, so the
  // game's own flag must stay unset.
  EXPECT_FALSE(control().IsRewardedAdShown_()) << "the game never asked for it";
}

TEST_F(OfferwallAndNetworkTest, DoubleCollectFallsToTheNetworkWhileTheOfferwallHasNoContent) {
  Open();  // the offerwall was not yet connected when the scene asked it for content
  RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  // Establishes the fallback case: with no offerwall content for this placement, the click has to
  // reach the network.
  ASSERT_FALSE(offerwall().IsContentReady(ads().doubleCollectRewardPlacement_));
  StartGame();
  control().AddStarInSession(4);
  control().OpenAfterBossScore();
  Click("Canvas/AfterBossWindow/Double");
  EXPECT_FALSE(ads().doubleCollectRewardedAd_->IsLoaded()) << "the network's ad is on screen";
  WaitForTheCardToClose();
  Frames(2);
  // The 4 stars collected in the session are doubled to 8.
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), 8);
  EXPECT_FALSE(Shown("Canvas/AfterBossWindow"));
}

class VideoOnlyTest : public AdsTest {
 protected:
  // The viewer's answer is a parameter so that SkippingViewerTest can reuse the same services with
  // a different outcome.
  explicit VideoOnlyTest(AdShowResult viewer = AdShowResult::Finished)
      : AdsTest(WithAds(false, true, false, viewer)) {}
};

TEST_F(VideoOnlyTest, FinishedPaysAQuarterSecondOfRealTimeLaterAndLoadsTheVideoAgain) {
  Open();
  RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  LoseAndAskToContinue();
  ASSERT_TRUE(card().IsShowing());
  WaitForTheCardToClose();
  Frames(1);  // the network reports the finish
  EXPECT_TRUE(Shown("Canvas/LosePanel")) << "not yet paid";
  // The checks bracket the 0.25 s delay: after 0.2 s the panel is still up, and after a further
  // 0.1 s, 0.3 s in all, the reward has been paid.
  RunFor(0.2f);
  EXPECT_TRUE(Shown("Canvas/LosePanel"));
  RunFor(0.1f);
  EXPECT_FALSE(Shown("Canvas/LosePanel")) << "paid 0.25 s after the finish";
  EXPECT_TRUE(control().CanPlay());
  // A finished video is requested again, so after another load time it must be ready for the next
  // offer.
  RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  EXPECT_TRUE(Services::Current().videoAds.IsReady("rewardedVideo"));
}

class SkippingViewerTest : public VideoOnlyTest {
 protected:
  SkippingViewerTest() : VideoOnlyTest(AdShowResult::Skipped) {}
};

TEST_F(SkippingViewerTest, SkippedPaysNothingAndTheLosePanelStillWorks) {
  Open();
  RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  // One key is put aside for the second half of the test, where ContinueKey spends it and the
  // count drops from 1 to 0.
  PlayerPrefs::SetInt("TotalKeys", 1);
  LoseAndAskToContinue();
  WaitForTheCardToClose();
  // Well past the 0.25 s after which a finished video would have paid, so a late reward would show
  // up here.
  RunFor(1.0f);
  EXPECT_TRUE(Shown("Canvas/LosePanel"));
  EXPECT_FALSE(control().CanPlay());
  EXPECT_EQ(LabelAt("Canvas/LosePanel/Continue/Caption"), RewardedAdButton::kNoVideoText)
      << "the skipped video is spent and not loaded again";

  Click("Canvas/LosePanel/ContinueKey");
  EXPECT_FALSE(Shown("Canvas/LosePanel"));
  EXPECT_TRUE(control().CanPlay());
  EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), 0);
}

// A player at the screen answers the card: nothing closes it by itself.
class PlayerAtTheCardTest : public AdsTest {
 protected:
  PlayerAtTheCardTest() : AdsTest(AtTheScreen()) {}
  static SceneOptions AtTheScreen() {
    SceneOptions options = WithAds(true, false, false, AdShowResult::Finished);
    // Without a preset answer the card stays open until a key or tap closes it.
    options.ads.viewer.reset();
    return options;
  }
  static constexpr const char* kClose = "Canvas/AdCard/Card/Close";

  KeyboardFocus& focus() { return *FindObjectOfType<KeyboardFocus>(); }
  // Gives null both when the path finds no object and when the object has no Button.
  Button* ButtonAt(const std::string& path) {
    GameObject* object = engine.scenes().active().Find(path);
    return object ? object->GetComponent<Button>() : nullptr;
  }
  std::string Focused() {
    Button* focused = focus().focused();
    return focused ? focused->gameObject().name() : "(none)";
  }
  // Tabs round until the control has the focus; false when it never gets it.
  bool TabTo(const std::string& path) {
    // The focus is compared before each press, so a control that already has it costs no Tab; the
    // limit of 12 ends the loop when the focus never gets there.
    for (int i = 0; i < 12 && focus().focused() != ButtonAt(path); ++i) Press(KeyCode::Tab);
    return focus().focused() == ButtonAt(path);
  }
  void TapOn(const std::string& path) {
    // The tap is queued at the control's position and takes effect in the frame that follows, so
    // it passes through the input handling as a player's would.
    engine.input().QueueTap(engine.scenes().active().Find(path)->transform().position());
    Frames(1);
  }
  void ExpectTheCardHoldsTheFocus() {
    ASSERT_TRUE(card().IsShowing());
    EXPECT_EQ(Focused(), "Close");
    // Close must be the one and only reachable control, which shuts out the buttons of the panel
    // underneath. The key presses below then try to move away from it in several directions.
    EXPECT_THAT(KeyboardFocus::Reachable(), ::testing::ElementsAre(ButtonAt(kClose)));
    for (KeyCode key : {KeyCode::Tab, KeyCode::Down, KeyCode::Up, KeyCode::Left}) Press(key);
    EXPECT_EQ(Focused(), "Close") << "nothing under the card can be reached";
  }
};

TEST_F(PlayerAtTheCardTest, EscapeSkipsTheCardAndTheFocusGoesBackToContinue) {
  Open();
  RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  StartGame();
  control().ShowLosePanel();
  Frames(1);
  // Continue is reached and pressed by keyboard, so it holds the focus when the card opens and is
  // where the focus must return.
  ASSERT_TRUE(TabTo("Canvas/LosePanel/Continue"));
  Press(KeyCode::Return);
  ExpectTheCardHoldsTheFocus();

  Press(KeyCode::Escape);
  EXPECT_FALSE(card().IsShowing());
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/LosePanel")) << "a skip pays nothing";
  EXPECT_EQ(Focused(), "Continue");
}

TEST_F(PlayerAtTheCardTest, ReturnClosesTheCardOpenedByATapAndTheFocusGoesBackToDouble) {
  Open();
  RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  StartGame();
  control().AddStarInSession(4);
  control().OpenAfterBossScore();
  RunFor(1.0f);
  // Opened by a tap this time, with no Tab beforehand, yet Double must still have the focus once
  // the card closes.
  TapOn("Canvas/AfterBossWindow/Double");
  ExpectTheCardHoldsTheFocus();

  Press(KeyCode::Return);  // SKIP, long before the reward is earned
  EXPECT_FALSE(card().IsShowing());
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/AfterBossWindow"));
  EXPECT_EQ(Focused(), "Double");
  // A skip doubles nothing: the session keeps its 4 stars instead of 8.
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), 4);
}

// With all three services off, a reward button has no source left to ask.
class NoAdsTest : public AdsTest {
 protected:
  NoAdsTest() : AdsTest(WithAds(false, false, false, AdShowResult::Finished)) {}
};

TEST_F(NoAdsTest, AButtonWithNothingToShowSaysSoAndShowsNothing) {
  Open();
  LoseAndAskToContinue();
  Frames(1);
  EXPECT_EQ(LabelAt("Canvas/LosePanel/Continue/Caption"), RewardedAdButton::kNoVideoText);
  EXPECT_FALSE(card().IsShowing());
  EXPECT_FALSE(control().IsRewardedAdShown_());
  EXPECT_TRUE(Shown("Canvas/LosePanel"));
  // Leaving through End must still be possible after the refused offer.
  Click("Canvas/LosePanel/End");
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/LosePanel")) << "ending still works";
}

// Once an advertisement has been shown, only explicit resumptions set play going.
TEST_F(NoAdsTest, ARewardedAdShownStopsThePerFrameRestoreOfPlay) {
  Open();
  StartGame();
  // Play is switched off in both rounds. With the flag unset, the frames switch it on again; with
  // the flag set, it stays off until UnPauseGame below resumes it.
  for (const bool shown : {false, true}) {
    control().SetIsRewardedAdShown_(shown);
    control().SetCanPlay(false);
    Frames(2);
    EXPECT_EQ(control().CanPlay(), !shown) << "advertisement shown: " << shown;
  }
  control().UnPauseGame();
  EXPECT_TRUE(control().CanPlay());
}

}  // namespace
}  // namespace spindrop
