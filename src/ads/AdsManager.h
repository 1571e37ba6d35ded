#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Offerwall.h"
#include "platform/services/VideoAdNetwork.h"
#include "platform/time/Routine.h"

namespace spindrop {

class GameControl;

// The one way the game shows rewarded advertisements and pays what they earn.
// For the continue and the double-collect flows it asks the offerwall, then
// the ad network, then the video network, and shows the first that has
// content ready; the service that showed it reports the reward.
class AdsManager : public ComponentOf<AdsManager>, public VideoAdListener {
 public:
  // The two rewarded flows, for the buttons that ask for them.
  enum class Flow { Continue, DoubleCollect };

  AdsManager();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void DeclareOperations(OperationList& ops) const override;

  void ShowContinueRewarded();
  void ShowDoubleCollecteRewarded();
  void ShowRewardedInterstitialAd();
  void RequestAll();
  // Whether a flow would show something now (the buttons say so when not).
  bool HasContentReady(Flow flow) const;

  void EnableContinueRewardedAd();
  void EnableDoubleCollectRewardedAd();
  void EnableRewardedInterstitialAd();

  // Service callbacks.
  void HandleUserEarnedContinueReward(RewardedAd& sender, const AdReward& args);
  void HandleUserEarnedDoubleCollectReward(RewardedAd& sender, const AdReward& args);
  void adLoadCallback(std::shared_ptr<RewardedInterstitialAd> ad,
                      const std::optional<std::string>& error);
  void userEarnedRewardCallback(const AdReward& reward);
  void OnVideoAdsReady(const std::string& placementId) override;
  void OnVideoAdsDidError(const std::string& message) override;
  void OnVideoAdsDidStart(const std::string& placementId) override;
  void OnVideoAdsDidFinish(const std::string& placementId, AdShowResult showResult) override;
  void HandlePlacementRequestSuccess(const Offerwall::Placement& placement);
  void HandlePlacementRequestFailure(const Offerwall::Placement& placement,
                                     const std::string& error);
  void HandlePlacementContentReady(const Offerwall::Placement& placement);
  void HandlePlacementContentShow(const Offerwall::Placement& placement);
  void HandlePlacementContentDismiss(const Offerwall::Placement& placement);
  void HandleOnRewardRequest(const Offerwall::Placement& placement,
                             const OfferwallActionRequest& request, const std::string& itemId,
                             int quantity);
  Routine ShowResultCoroutine(std::string placementId, AdShowResult showResult);

  // Fields in declared order: scene values unless noted. The identifiers are
  // settings of the game's configuration; the test units are the ad
  // network's published test units.
  bool isTest_ = false;
  bool isAdNetwork_ = false;
  bool isVideoNetwork_ = false;
  bool isOfferwall_ = false;
  Offerwall::Placement appLaunchPlacement_;            // made at construction
  Offerwall::Placement doubleCollectRewardPlacement_;  // made at construction
  Offerwall::Placement continueRewardPlacement_;       // made at construction
  // The offerwall's scene hooks are installed. They last as long as the
  // services, which stand for the process: one run of the engine.
  static bool initialized();
  std::string videoGameID_;
  std::string continueRewardID = "rewardedVideo";
  std::string doubleRewardID = "doubleReward";
  std::shared_ptr<RewardedAd> continueRewardedAd_;
  std::string testContinueRewardedUnitID_ = "ca-app-pub-3940256099942544/5224354917";
  std::string continueRewardedUnitID_;
  std::shared_ptr<RewardedAd> doubleCollectRewardedAd_;
  std::string testsDoubleCollectRewardedUnitID_ = "ca-app-pub-3940256099942544/5224354917";
  std::string doubleCollectRewardedUnitID_;
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialAd_;
  std::string testRewardedInterstitialUnitID_ = "ca-app-pub-3940256099942544/5354046379";
  std::string rewardedInterstitialUnitID_;
  Ref<GameControl> gameControl_;  // found at creation

 private:
  enum class Source { None, Offerwall, AdNetwork, Video };
  Source ReadySource(Flow flow) const;
  void ShowRewarded(Flow flow);
  // Puts the controller into the advertisement's state: play stops.
  void MarkShown();
  // Pays a continue or double reward: play goes on, then the controller acts.
  void PayContinue();
  void PayDoubleCollect();
  bool VideoReady(const std::string& placementId) const;

  // The offerwall lives on; this manager's own subscriptions go with it.
  int requestSuccessTicket_ = 0, requestFailureTicket_ = 0, contentReadyTicket_ = 0,
      contentShowTicket_ = 0, contentDismissTicket_ = 0, rewardRequestTicket_ = 0;
  int continueEarnedTicket_ = 0, doubleEarnedTicket_ = 0;
};

}  // namespace spindrop
