/*
 * Sets up advertising, analytics and the reminder channel for the main scene. BuildAdvertising
 * writes the shared service settings, creates the ads component, hands the game control a
 * template, and then attaches a follower to two buttons it finds by path, so those panels have to
 * be built before it runs. The other two builders stand apart from it: one creates the analytics
 * objects, the other ties a manager to the in-game notice.
 */
#include "scenes/main/ServicesBuilder.h"

#include "ads/AdsManager.h"
#include "ads/RewardedAdButton.h"
#include "analytics/Analytics.h"
#include "analytics/AnalyticsStarter.h"
#include "analytics/KeepAcrossScenes.h"
#include "analytics/SocialInit.h"
#include "gameflow/GameControl.h"
#include "platform/scene/Scene.h"
#include "platform/services/OfferwallInitializer.h"
#include "platform/services/Services.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneWidgets.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "ui/InGameNotificationManager.h"
#include "ui/NotificationManager.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

// An override counts only when it is set; otherwise the scene's constant stands. The load time has
// no override, and the viewer is taken over as given, with no constant behind it.
void ConfigureServices(const AdOverrides& overrides) {
  Services& services = Services::Current();
  AdSettings& settings = services.adStage.settings;
  settings.fill = overrides.fill.value_or(kAdFill);
  settings.loadSeconds = kAdLoadSeconds;
  settings.watchSeconds = overrides.watchSeconds.value_or(kAdWatchSeconds);
  settings.viewer = overrides.viewer;
  services.videoAds.placements = {"rewardedVideo", "doubleReward"};
}

// The caption follows whether the button's flow has anything to show.
void FollowFlow(Scene& scene, const std::string& path, AdsManager& ads, AdsManager::Flow flow) {
  // Both the button and its "Caption" child must exist under these names. If either is missing,
  // nothing is attached and the caption keeps its built text.
  GameObject* button = scene.Find(path);
  GameObject* label = scene.Find(path + "/Caption");
  if (!button || !label) return;
  Text* caption = label->GetComponent<Text>();
  RewardedAdButton& follower = button->AddComponent<RewardedAdButton>();
  follower.flow_ = flow;
  follower.caption_ = caption;
  // The wording is taken from the caption as built, so it is written in one place only. A label
  // without a Text leaves it empty.
  follower.availableText_ = caption ? caption->text : "";
  follower.adsManager_ = &ads;
}

}  // namespace

void BuildAdvertising(Scene& scene, GameControl& control, const AdOverrides& overrides) {
  ConfigureServices(overrides);
  AdsManager& ads = scene.CreateObject("AdsManager").AddComponent<AdsManager>();
  ads.isTest_ = kAdsTestMode;
  ads.isAdNetwork_ = overrides.adNetwork.value_or(kUseAdNetwork);
  ads.isVideoNetwork_ = overrides.video.value_or(kUseVideoNetwork);
  ads.isOfferwall_ = overrides.offerwall.value_or(kUseOfferwall);
  ads.videoGameID_ = kVideoGameID;
  ads.continueRewardedUnitID_ = kContinueRewardedUnitID;
  ads.doubleCollectRewardedUnitID_ = kDoubleCollectRewardedUnitID;
  ads.rewardedInterstitialUnitID_ = kRewardedInterstitialUnitID;

  // The control keeps a pointer to this template, so the template has to stay alive as long as the
  // control may use it.
  GameObject& initTemplate = scene.CreateTemplate("OfferwallInit");
  initTemplate.AddComponent<OfferwallInitializer>().sdkKey = kOfferwallSdkKey;
  control.offerwallInitTemplate_ = &initTemplate;

  FollowFlow(scene, "Canvas/LosePanel/Continue", ads, AdsManager::Flow::Continue);
  FollowFlow(scene, "Canvas/AfterBossWindow/Double", ads, AdsManager::Flow::DoubleCollect);
}

void BuildAnalytics(Scene& scene) {
  GameObject& analytics = scene.CreateObject("Analytics");
  analytics.AddComponent<Analytics>();
  analytics.AddComponent<KeepAcrossScenes>();
  GameObject& starters = scene.CreateObject("AnalyticsStarters");
  starters.AddComponent<SocialInit>();
  starters.AddComponent<AnalyticsStarter>();
}

NotificationManager& BuildReminder(Scene& scene, GameObject& notice) {
  NotificationManager& manager =
      scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
  // The component is looked up once, here, so it must already be on the notice; otherwise the
  // manager holds null.
  manager.notice_ = notice.GetComponent<InGameNotificationManager>();
  return manager;
}

}  // namespace spindrop::main_scene
