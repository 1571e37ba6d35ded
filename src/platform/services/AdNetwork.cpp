/*
 * Loads and shows rewarded advertisements through the shared stage, whose queue carries the
 * answers back. A RewardedAd has to be loaded before Show and may be loaded again once spent,
 * while an interstitial is handed out only after its load has succeeded, so its Show checks no
 * state. A reward is given only for an advertisement that ran to its finish.
 */
#include "platform/services/AdNetwork.h"

#include "platform/common/Log.h"
#include "platform/services/AdStage.h"
#include "platform/services/MainLoopQueue.h"

namespace spindrop {

namespace {
constexpr const char* kService = "ad network";
const AdReward kReward{"Reward", 1.0};
}  // namespace

void RewardedAd::LoadAd() {
  if (state_ == State::Loading || state_ == State::Loaded) return;
  state_ = State::Loading;
  // Weak, so that a waiting answer does not keep a dropped advertisement alive; lock() then yields
  // null and the answer is ignored.
  std::weak_ptr<RewardedAd> self = weak_from_this();
  // Decided at the request, not at the answer. An empty unit gets no content and uses up no draw.
  const bool filled = !unitId_.empty() && stage_.DrawFill();
  stage_.queue().Post(stage_.settings.loadSeconds, [self, filled] {
    const auto ad = self.lock();
    if (!ad) return;
    ad->state_ = filled ? State::Loaded : State::Empty;
    if (!filled) Debug::Log(std::string(kService) + ": no fill for \"" + ad->unitId_ + "\"");
  });
}

void RewardedAd::Show() {
  if (state_ != State::Loaded) {
    Debug::LogWarning(std::string(kService) + ": \"" + unitId_ + "\" is not loaded");
    return;
  }
  state_ = State::Showing;
  std::weak_ptr<RewardedAd> self = weak_from_this();
  stage_.Show(kService, unitId_, [self](AdShowResult result) {
    const auto ad = self.lock();
    if (!ad) return;
    // Set before the event is raised: a handler may call LoadAd at once, and its Loading state
    // must not be overwritten.
    ad->state_ = State::Spent;
    if (result == AdShowResult::Finished) ad->OnUserEarnedReward.Raise(*ad, kReward);
  });
}

void RewardedInterstitialAd::Show(std::function<void(const AdReward&)> userEarnedReward) {
  stage_.Show(kService, unitId_, [userEarnedReward](AdShowResult result) {
    if (result == AdShowResult::Finished && userEarnedReward) userEarnedReward(kReward);
  });
}

void AdNetwork::Initialize(std::function<void()> completion) {
  stage_.queue().Post(0.0, [this, completion] {
    initialized_ = true;
    if (completion) completion();
  });
}

std::shared_ptr<RewardedAd> AdNetwork::CreateRewardedAd(std::string unitId) {
  return std::make_shared<RewardedAd>(stage_, std::move(unitId));
}

void AdNetwork::LoadRewardedInterstitial(std::string unitId, InterstitialLoaded callback) {
  const bool filled = !unitId.empty() && stage_.DrawFill();
  // The callback gets either an advertisement and no error, or null and the error text.
  stage_.queue().Post(stage_.settings.loadSeconds, [this, unitId, filled, callback] {
    if (filled)
      callback(std::make_shared<RewardedInterstitialAd>(stage_, unitId), std::nullopt);
    else
      callback(nullptr, "No fill for \"" + unitId + "\"");
  });
}

}  // namespace spindrop
