/*
 * Offers the player rewarded content from an offerwall, an ad network and a video network, and
 * pays out through GameControl. Awake and OnEnable set up the services whose flags are on and ask
 * for content; a show call then takes the first ready source and stops play. The reward comes back
 * later through that source's own callback. All three paths end in PayContinue or
 * PayDoubleCollect, which let play go on, and the next offer is then requested. The tickets kept
 * from subscribing are what OnDisable and OnDestroy need to cut the links again.
 */
#include "ads/AdsManager.h"

#include "ads/OfferwallSceneHooks.h"
#include "gameflow/GameControl.h"
#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/services/Services.h"

namespace spindrop {

namespace {
// Wait between the end of a video and its payment, in real seconds.
constexpr float kVideoPaymentDelaySeconds = 0.25f;
constexpr int kAppLaunchStars = 25;

// The services are looked up at each call and not stored, so the manager holds no reference that
// could outlast them.
Offerwall& TheOfferwall() { return Services::Current().offerwall; }
AdNetwork& TheAdNetwork() { return Services::Current().adNetwork; }
VideoAdNetwork& TheVideoAds() { return Services::Current().videoAds; }
}  // namespace

// The state is kept by the offerwall, not by the manager, so a manager made later still sees that
// the hooks are in place.
bool AdsManager::initialized() { return TheOfferwall().bindingInstalled(); }

// These three objects are used to request, to show and, in the handlers, to recognise a placement
// by comparison, so they are made once and kept for the manager's life.
AdsManager::AdsManager()
    : appLaunchPlacement_(std::make_shared<OfferwallPlacement>("AppLaunch")),
      doubleCollectRewardPlacement_(std::make_shared<OfferwallPlacement>("DoubleCollectReward")),
      continueRewardPlacement_(std::make_shared<OfferwallPlacement>("ContinueReward")) {}

// The names are plain strings, spelling included; renaming a method does not change the name it is
// registered under.
void AdsManager::DeclareOperations(OperationList& ops) const {
  ops.Add("ShowContinueRewarded", &AdsManager::ShowContinueRewarded);
  ops.Add("ShowDoubleCollecteRewarded", &AdsManager::ShowDoubleCollecteRewarded);
  ops.Add("ShowRewardedInterstitialAd", &AdsManager::ShowRewardedInterstitialAd);
  ops.Add("RequestAll", &AdsManager::RequestAll);
}

void AdsManager::Awake() {
  // May find nothing, so each later use of gameControl_ checks it first.
  gameControl_ = FindObjectOfType<GameControl>();
  if (!isOfferwall_) return;
  Offerwall& offerwall = TheOfferwall();
  // The hooks go in once, however many managers wake up over the offerwall's life.
  if (!initialized()) OfferwallSceneHooks::Install(offerwall, Engine::Current().scenes());
  if (!offerwall.IsConnected()) offerwall.Connect();
  // Has to follow Connect: without a connection RequestAll only logs a warning and asks for
  // nothing.
  RequestAll();
  using P = const Offerwall::Placement&;
  requestSuccessTicket_ =
      offerwall.OnRequestSuccess.Subscribe([this](P p) { HandlePlacementRequestSuccess(p); });
  requestFailureTicket_ = offerwall.OnRequestFailure.Subscribe(
      [this](P p, const std::string& error) { HandlePlacementRequestFailure(p, error); });
  contentReadyTicket_ =
      offerwall.OnContentReady.Subscribe([this](P p) { HandlePlacementContentReady(p); });
  contentShowTicket_ =
      offerwall.OnContentShow.Subscribe([this](P p) { HandlePlacementContentShow(p); });
  contentDismissTicket_ =
      offerwall.OnContentDismiss.Subscribe([this](P p) { HandlePlacementContentDismiss(p); });
}

void AdsManager::OnEnable() {
  if (isVideoNetwork_) {
    // Listening starts before Initialize, so a callback raised while the network starts up is
    // heard.
    TheVideoAds().AddListener(this);
    TheVideoAds().Initialize(videoGameID_, isTest_);
  }
  if (isAdNetwork_) {
    // Nothing waits for the network's start-up callback; the three ads are asked for straight
    // away.
    TheAdNetwork().Initialize([] {});
    EnableContinueRewardedAd();
    EnableDoubleCollectRewardedAd();
    EnableRewardedInterstitialAd();
  }
  if (isOfferwall_)
    rewardRequestTicket_ = TheOfferwall().OnRewardRequest.Subscribe(
        [this](const Offerwall::Placement& p, const OfferwallActionRequest& request,
               const std::string& itemId,
               int quantity) { HandleOnRewardRequest(p, request, itemId, quantity); });
}

// Stops the reward callbacks while the manager is disabled. The offerwall's request and content
// events stay subscribed until OnDestroy. An ad is null if OnEnable never created it, hence the
// checks.
void AdsManager::OnDisable() {
  if (isAdNetwork_) {
    if (continueRewardedAd_) continueRewardedAd_->OnUserEarnedReward.Unsubscribe(continueEarnedTicket_);
    if (doubleCollectRewardedAd_)
      doubleCollectRewardedAd_->OnUserEarnedReward.Unsubscribe(doubleEarnedTicket_);
  }
  if (isOfferwall_) TheOfferwall().OnRewardRequest.Unsubscribe(rewardRequestTicket_);
}

// The services outlive the scene: a destroyed manager must hear nothing more.
void AdsManager::OnDestroy() {
  // Everything below goes through Services::Current(), so with no current engine, as at shutdown,
  // there is nothing to detach from.
  if (!Engine::HasCurrent()) return;
  TheVideoAds().RemoveListener(this);
  Offerwall& offerwall = TheOfferwall();
  offerwall.OnRequestSuccess.Unsubscribe(requestSuccessTicket_);
  offerwall.OnRequestFailure.Unsubscribe(requestFailureTicket_);
  offerwall.OnContentReady.Unsubscribe(contentReadyTicket_);
  offerwall.OnContentShow.Unsubscribe(contentShowTicket_);
  offerwall.OnContentDismiss.Unsubscribe(contentDismissTicket_);
  offerwall.OnRewardRequest.Unsubscribe(rewardRequestTicket_);
}

// Makes a new ad object each time, both on enabling and after each payment, with the test unit
// when isTest_ is set.
void AdsManager::EnableContinueRewardedAd() {
  continueRewardedAd_ =
      TheAdNetwork().CreateRewardedAd(isTest_ ? testContinueRewardedUnitID_ : continueRewardedUnitID_);
  continueRewardedAd_->LoadAd();
  // The ticket belongs to the event of this one ad, so ad and ticket must be replaced together;
  // OnDisable uses them as a pair.
  continueEarnedTicket_ = continueRewardedAd_->OnUserEarnedReward.Subscribe(
      [this](RewardedAd& sender, const AdReward& args) {
        HandleUserEarnedContinueReward(sender, args);
      });
}

void AdsManager::EnableDoubleCollectRewardedAd() {
  doubleCollectRewardedAd_ = TheAdNetwork().CreateRewardedAd(
      isTest_ ? testsDoubleCollectRewardedUnitID_ : doubleCollectRewardedUnitID_);
  doubleCollectRewardedAd_->LoadAd();
  doubleEarnedTicket_ = doubleCollectRewardedAd_->OnUserEarnedReward.Subscribe(
      [this](RewardedAd& sender, const AdReward& args) {
        HandleUserEarnedDoubleCollectReward(sender, args);
      });
}

// Here the ad arrives through the callback, unlike the other two kinds, which are stored before
// they load. Until then rewardedInterstitialAd_ keeps its old value.
void AdsManager::EnableRewardedInterstitialAd() {
  TheAdNetwork().LoadRewardedInterstitial(
      isTest_ ? testRewardedInterstitialUnitID_ : rewardedInterstitialUnitID_,
      [this](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<std::string> error) {
        adLoadCallback(std::move(ad), error);
      });
}

void AdsManager::RequestAll() {
  Offerwall& offerwall = TheOfferwall();
  // Checked here as well as in Awake, because RequestAll is also an operation that can be called
  // at another time.
  if (!offerwall.IsConnected()) {
    Debug::LogWarning("The offerwall must be connected before content can be requested");
    return;
  }
  offerwall.RequestContent(continueRewardPlacement_);
  offerwall.RequestContent(doubleCollectRewardPlacement_);
}

bool AdsManager::VideoReady(const std::string& placementId) const {
  // The order matters: the network is asked about a placement only once it is initialized.
  return isVideoNetwork_ && TheVideoAds().isInitialized() && TheVideoAds().IsReady(placementId);
}

// The first service with content for the flow: offerwall, ad network, video.
AdsManager::Source AdsManager::ReadySource(Flow flow) const {
  // Each flow is judged on its own content. If the offerwall has nothing for Continue but the ad
  // is loaded and a video is ready, the answer is AdNetwork and the video is not looked at.
  const bool continueFlow = flow == Flow::Continue;
  const auto& placement = continueFlow ? continueRewardPlacement_ : doubleCollectRewardPlacement_;
  const auto& ad = continueFlow ? continueRewardedAd_ : doubleCollectRewardedAd_;
  if (isOfferwall_ && TheOfferwall().IsContentReady(placement)) return Source::Offerwall;
  if (isAdNetwork_ && ad && ad->IsLoaded()) return Source::AdNetwork;
  if (VideoReady(continueFlow ? continueRewardID : doubleRewardID)) return Source::Video;
  return Source::None;
}

bool AdsManager::HasContentReady(Flow flow) const { return ReadySource(flow) != Source::None; }

// Stops play while the offer is up; PayContinue and PayDoubleCollect allow it again.
void AdsManager::MarkShown() {
  if (!gameControl_) return;
  gameControl_->SetIsRewardedAdShown_(true);
  gameControl_->SetCanPlay(false);
}

// The first ready service shows; with none ready nothing happens.
void AdsManager::ShowRewarded(Flow flow) {
  const bool continueFlow = flow == Flow::Continue;
  // Readiness is worked out afresh here, so an earlier answer from HasContentReady need not still
  // hold.
  switch (ReadySource(flow)) {
    case Source::Offerwall:
      // Marked before showing: if the reward came back before ShowContent returned, marking
      // afterwards would switch off the play that the payment had just allowed. The ad network
      // case follows the same order.
      MarkShown();
      TheOfferwall().ShowContent(continueFlow ? continueRewardPlacement_
                                              : doubleCollectRewardPlacement_);
      return;
    case Source::AdNetwork:
      MarkShown();
      (continueFlow ? continueRewardedAd_ : doubleCollectRewardedAd_)->Show();
      return;
    case Source::Video:
      // Here marking can follow the show, since a video's payment waits in ShowResultCoroutine and
      // cannot come before MarkShown.
      TheVideoAds().Show(continueFlow ? continueRewardID : doubleRewardID);
      MarkShown();
      return;
    case Source::None:
      return;
  }
}

void AdsManager::ShowContinueRewarded() { ShowRewarded(Flow::Continue); }

void AdsManager::ShowDoubleCollecteRewarded() { ShowRewarded(Flow::DoubleCollect); }

// Stands apart from the two flows: it neither stops play nor falls back on another service, and
// does nothing until an ad has arrived.
void AdsManager::ShowRewardedInterstitialAd() {
  if (rewardedInterstitialAd_)
    rewardedInterstitialAd_->Show([this](const AdReward& reward) { userEarnedRewardCallback(reward); });
}

// The common end of the three ways to earn a continue. Without a GameControl nothing is paid, but
// the callers still go on to ask for the next offer.
void AdsManager::PayContinue() {
  if (!gameControl_) return;
  gameControl_->SetCanPlay(true);
  gameControl_->CalmContinueGame();
}

void AdsManager::PayDoubleCollect() {
  if (!gameControl_) return;
  gameControl_->SetCanPlay(true);
  gameControl_->GetDoubleReward();
}

void AdsManager::HandleUserEarnedContinueReward(RewardedAd& /*sender*/, const AdReward& /*args*/) {
  PayContinue();
  // Loads a fresh ad after the payment, so that the flow can be offered again.
  EnableContinueRewardedAd();
}

void AdsManager::HandleUserEarnedDoubleCollectReward(RewardedAd& /*sender*/,
                                                     const AdReward& /*args*/) {
  PayDoubleCollect();
  EnableDoubleCollectRewardedAd();
}

void AdsManager::adLoadCallback(std::shared_ptr<RewardedInterstitialAd> ad,
                                const std::optional<std::string>& error) {
  // On an error the ad held so far is kept; if there was none, the pointer stays null and the show
  // call does nothing.
  if (!error) rewardedInterstitialAd_ = std::move(ad);
}

// The rewarded interstitial pays nothing.
void AdsManager::userEarnedRewardCallback(const AdReward& /*reward*/) {}

// No state is kept from these events, because VideoReady asks the network itself whenever it needs
// to know.
void AdsManager::OnVideoAdsReady(const std::string& /*placementId*/) {}
void AdsManager::OnVideoAdsDidError(const std::string& /*message*/) {}
void AdsManager::OnVideoAdsDidStart(const std::string& /*placementId*/) {}

void AdsManager::OnVideoAdsDidFinish(const std::string& placementId, AdShowResult showResult) {
  // The coroutine takes its own copy of the id, as the caller's string may be gone when the wait
  // is over.
  StartCoroutine(ShowResultCoroutine(placementId, showResult));
}

// Real time: the game's own time may stand still while the video runs.
Routine AdsManager::ShowResultCoroutine(std::string placementId, AdShowResult showResult) {
  co_await WaitForSecondsRealtime{kVideoPaymentDelaySeconds};
  // Only a video watched to the end pays; any other result leaves before both the payment and the
  // new load.
  if (showResult != AdShowResult::Finished) co_return;
  if (placementId == continueRewardID) {
    PayContinue();
    // Loads the same placement again, so that a later VideoReady can find it.
    TheVideoAds().Load(continueRewardID);
  }
  if (placementId == doubleRewardID) {
    PayDoubleCollect();
    TheVideoAds().Load(doubleRewardID);
  }
}

// Nothing is noted from these events either: ReadySource asks the offerwall directly for each
// flow.
void AdsManager::HandlePlacementRequestSuccess(const Offerwall::Placement& /*placement*/) {}
void AdsManager::HandlePlacementRequestFailure(const Offerwall::Placement& /*placement*/,
                                               const std::string& /*error*/) {}
void AdsManager::HandlePlacementContentReady(const Offerwall::Placement& /*placement*/) {}
void AdsManager::HandlePlacementContentDismiss(const Offerwall::Placement& /*placement*/) {}

void AdsManager::HandlePlacementContentShow(const Offerwall::Placement& placement) {
  if (placement == appLaunchPlacement_ && gameControl_) gameControl_->AddStar(kAppLaunchStars);
}

// The item and quantity are not read: the game fixes what it pays.
void AdsManager::HandleOnRewardRequest(const Offerwall::Placement& placement,
                                       const OfferwallActionRequest& /*request*/,
                                       const std::string& /*itemId*/, int /*quantity*/) {
  if (placement == appLaunchPlacement_ && gameControl_) gameControl_->AddStar(kAppLaunchStars);
  // The offerwall's way into the shared payment. The placement is requested again afterwards, so
  // that the next offer can become ready.
  if (placement == continueRewardPlacement_) {
    PayContinue();
    TheOfferwall().RequestContent(continueRewardPlacement_);
  }
  if (placement == doubleCollectRewardPlacement_) {
    PayDoubleCollect();
    TheOfferwall().RequestContent(doubleCollectRewardPlacement_);
  }
}

}  // namespace spindrop
