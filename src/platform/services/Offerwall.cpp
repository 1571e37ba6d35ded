#include "platform/services/Offerwall.h"

#include "platform/common/Log.h"
#include "platform/services/AdStage.h"
#include "platform/services/MainLoopQueue.h"

namespace spindrop {

namespace {
constexpr const char* kService = "offerwall";
}  // namespace

void Offerwall::Connect() {
  if (connected_ || connecting_) return;
  if (sdkKey.empty()) {
    Debug::LogWarning("Offerwall: no SDK key is configured; it stays disconnected");
    return;
  }
  connecting_ = true;
  stage_.queue().Post(stage_.settings.loadSeconds, [this] {
    connecting_ = false;
    connected_ = true;
    Debug::Log("Offerwall connected");
  });
}

Offerwall::Placement Offerwall::CreatePlacement(std::string name) const {
  return std::make_shared<OfferwallPlacement>(std::move(name));
}

void Offerwall::RequestContent(const Placement& placement) {
  if (!placement) return;
  if (!connected_) {
    stage_.queue().Post(0.0, [this, placement] { OnRequestFailure.Raise(placement, "not connected"); });
    return;
  }
  if (placement->state_ != OfferwallPlacement::State::Idle) return;
  placement->state_ = OfferwallPlacement::State::Requesting;
  const bool filled = stage_.DrawFill();
  stage_.queue().Post(stage_.settings.loadSeconds, [this, placement, filled] {
    if (!filled) {
      placement->state_ = OfferwallPlacement::State::Idle;
      OnRequestFailure.Raise(placement, "no content");
      return;
    }
    placement->state_ = OfferwallPlacement::State::Ready;
    OnRequestSuccess.Raise(placement);
    OnContentReady.Raise(placement);
  });
}

bool Offerwall::IsContentReady(const Placement& placement) const {
  return placement && placement->state_ == OfferwallPlacement::State::Ready;
}

void Offerwall::ShowContent(const Placement& placement) {
  if (!IsContentReady(placement)) {
    Debug::LogWarning(std::string(kService) + ": no content ready for \"" +
                      (placement ? placement->name() : std::string("?")) + "\"");
    return;
  }
  placement->state_ = OfferwallPlacement::State::Showing;
  stage_.queue().Post(0.0, [this, placement] { OnContentShow.Raise(placement); });
  stage_.Show(kService, placement->name(), [this, placement](AdShowResult result) {
    placement->state_ = OfferwallPlacement::State::Idle;
    if (result == AdShowResult::Finished)
      OnRewardRequest.Raise(placement, {"request-" + std::to_string(++requestsMade_)}, rewardItemId,
                            rewardQuantity);
    OnContentDismiss.Raise(placement);
  });
}

}  // namespace spindrop
