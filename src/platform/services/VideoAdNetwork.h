#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/AdStage.h"

namespace spindrop {

// What the video network tells its listeners.
class VideoAdListener {
 public:
  virtual ~VideoAdListener() = default;
  virtual void OnVideoAdsReady(const std::string& placementId) = 0;
  virtual void OnVideoAdsDidError(const std::string& message) = 0;
  virtual void OnVideoAdsDidStart(const std::string& placementId) = 0;
  virtual void OnVideoAdsDidFinish(const std::string& placementId, AdShowResult showResult) = 0;
};

// The video ad network: named placements that it makes ready by itself once
// initialised; a shown placement is spent until it is loaded again.
class VideoAdNetwork {
 public:
  explicit VideoAdNetwork(AdStage& stage) : stage_(stage) {}

  // The placements this game has on the network's side.
  std::vector<std::string> placements;

  void AddListener(VideoAdListener* listener);
  void RemoveListener(VideoAdListener* listener);
  // A second initialisation changes nothing; an empty game identifier fails.
  void Initialize(const std::string& gameId, bool testMode);
  bool isInitialized() const { return initialized_; }
  bool testMode() const { return testMode_; }
  bool IsReady(const std::string& placementId) const;
  void Show(const std::string& placementId);
  void Load(const std::string& placementId);

 private:
  enum class State { Empty, Loading, Ready, Showing };
  template <class Call>
  void Tell(Call call);
  State& StateOf(const std::string& placementId) { return states_[placementId]; }

  AdStage& stage_;
  std::vector<VideoAdListener*> listeners_;
  std::map<std::string, State> states_;
  bool initializing_ = false;
  bool initialized_ = false;
  bool testMode_ = false;
};

}  // namespace spindrop
