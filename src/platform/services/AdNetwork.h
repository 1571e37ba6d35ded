#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/common/Subscribers.h"

namespace spindrop {

class AdStage;

// What an ad network pays a viewer; the game decides the amount itself.
struct AdReward {
  std::string type;
  double amount = 0.0;
};

// One rewarded advertisement of a unit: loaded once, shown once.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  RewardedAd(AdStage& stage, std::string unitId) : stage_(stage), unitId_(std::move(unitId)) {}

  // A default request: no keywords or targeting.
  void LoadAd();
  bool IsLoaded() const { return state_ == State::Loaded; }
  // Puts the loaded advertisement on screen; it is spent whatever the viewer does.
  void Show();
  const std::string& unitId() const { return unitId_; }

  // The sender and the reward, when the viewer has earned it.
  Subscribers<RewardedAd&, const AdReward&> OnUserEarnedReward;

 private:
  enum class State { Empty, Loading, Loaded, Showing, Spent };
  AdStage& stage_;
  std::string unitId_;
  State state_ = State::Empty;
};

// A rewarded interstitial that has loaded.
class RewardedInterstitialAd {
 public:
  RewardedInterstitialAd(AdStage& stage, std::string unitId)
      : stage_(stage), unitId_(std::move(unitId)) {}
  void Show(std::function<void(const AdReward&)> userEarnedReward);

 private:
  AdStage& stage_;
  std::string unitId_;
};

// The ad network: rewarded advertisements per unit and rewarded interstitials.
class AdNetwork {
 public:
  using InterstitialLoaded = std::function<void(std::shared_ptr<RewardedInterstitialAd>,
                                                std::optional<std::string> error)>;

  explicit AdNetwork(AdStage& stage) : stage_(stage) {}

  void Initialize(std::function<void()> completion);
  bool initialized() const { return initialized_; }
  std::shared_ptr<RewardedAd> CreateRewardedAd(std::string unitId);
  void LoadRewardedInterstitial(std::string unitId, InterstitialLoaded callback);

 private:
  AdStage& stage_;
  bool initialized_ = false;
};

}  // namespace spindrop
