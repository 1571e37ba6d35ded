#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/Subscribers.h"

namespace spindrop {

class AdStage;

// A content placement of the offerwall. Events carry the placement object;
// two placements of one name are still two placements.
class OfferwallPlacement {
 public:
  explicit OfferwallPlacement(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  friend class Offerwall;
  enum class State { Idle, Requesting, Ready, Showing };
  std::string name_;
  State state_ = State::Idle;
};

// The offerwall's request to grant an item; the game may answer it.
struct OfferwallActionRequest {
  std::string requestId;
};

// The offerwall: it connects with its SDK key, then fetches content for a
// placement on request, shows it, and may ask the game to grant a reward.
class Offerwall {
 public:
  using Placement = std::shared_ptr<OfferwallPlacement>;

  explicit Offerwall(AdStage& stage) : stage_(stage) {}

  // Its own configuration, given by the game's initialiser object.
  std::string sdkKey;
  // What it grants when a viewer finishes content.
  std::string rewardItemId = "reward";
  int rewardQuantity = 1;

  // The platform binding and the scene hooks, once per process.
  void InstallBinding() { bindingInstalled_ = true; }
  bool bindingInstalled() const { return bindingInstalled_; }
  bool IsConnected() const { return connected_; }
  // Completes later; without an SDK key it never does.
  void Connect();
  Placement CreatePlacement(std::string name) const;
  void RequestContent(const Placement& placement);
  bool IsContentReady(const Placement& placement) const;
  void ShowContent(const Placement& placement);

  Subscribers<const Placement&> OnRequestSuccess;
  Subscribers<const Placement&, const std::string&> OnRequestFailure;
  Subscribers<const Placement&> OnContentReady;
  Subscribers<const Placement&> OnContentShow;
  Subscribers<const Placement&> OnContentDismiss;
  Subscribers<const Placement&, const OfferwallActionRequest&, const std::string&, int>
      OnRewardRequest;

 private:
  AdStage& stage_;
  bool bindingInstalled_ = false;
  bool connecting_ = false;
  bool connected_ = false;
  int requestsMade_ = 0;
};

}  // namespace spindrop
