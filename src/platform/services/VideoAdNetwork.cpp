/*
 * Tracks each placement id through Empty, Loading, Ready and Showing, and reports the outcomes to
 * the registered listeners. Initialize posts a callback that marks the network initialised and
 * loads the configured placements; Load and Show then move the state on and finish in later
 * callbacks. A finished show leaves the placement Empty, and another Load call is needed to fill
 * it.
 */
#include "platform/services/VideoAdNetwork.h"

#include <algorithm>

#include "platform/common/Log.h"
#include "platform/services/MainLoopQueue.h"

namespace spindrop {

namespace {
constexpr const char* kService = "video";
}  // namespace

template <class Call>
void VideoAdNetwork::Tell(Call call) {
  // A listener may add or remove listeners while being told, so the loop walks a copy and skips
  // those no longer in the live list; ones added meanwhile wait for the next call.
  const std::vector<VideoAdListener*> listeners = listeners_;
  for (VideoAdListener* listener : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
      call(*listener);
}

void VideoAdNetwork::AddListener(VideoAdListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void VideoAdNetwork::RemoveListener(VideoAdListener* listener) { std::erase(listeners_, listener); }

void VideoAdNetwork::Initialize(const std::string& gameId, bool testMode) {
  if (initializing_ || initialized_) return;
  if (gameId.empty()) {
    stage_.queue().Post(0.0, [this] { Tell([](VideoAdListener& l) {
                                        l.OnVideoAdsDidError("no game identifier");
                                      }); });
    return;
  }
  initializing_ = true;
  testMode_ = testMode;
  stage_.queue().Post(0.0, [this] {
    initialized_ = true;
    Debug::Log(std::string("Video network initialised") + (testMode_ ? " in test mode" : ""));
    for (const std::string& placement : placements) Load(placement);
  });
}

bool VideoAdNetwork::IsReady(const std::string& placementId) const {
  const auto found = states_.find(placementId);
  return initialized_ && found != states_.end() && found->second == State::Ready;
}

void VideoAdNetwork::Load(const std::string& placementId) {
  if (!initialized_) return;
  State& state = StateOf(placementId);
  if (state != State::Empty) return;
  state = State::Loading;
  // An id outside placements gets no draw; it waits the same delay and then reports no fill.
  const bool known = std::find(placements.begin(), placements.end(), placementId) != placements.end();
  const bool filled = known && stage_.DrawFill();
  stage_.queue().Post(stage_.settings.loadSeconds, [this, placementId, filled] {
    StateOf(placementId) = filled ? State::Ready : State::Empty;
    if (filled)
      Tell([&](VideoAdListener& l) { l.OnVideoAdsReady(placementId); });
    else
      Tell([&](VideoAdListener& l) { l.OnVideoAdsDidError("no fill for \"" + placementId + "\""); });
  });
}

void VideoAdNetwork::Show(const std::string& placementId) {
  // A show that cannot start still ends in a posted Failed finish, so a caller waiting for the end
  // is answered.
  if (!IsReady(placementId)) {
    stage_.queue().Post(0.0, [this, placementId] {
      Tell([&](VideoAdListener& l) { l.OnVideoAdsDidFinish(placementId, AdShowResult::Failed); });
    });
    return;
  }
  StateOf(placementId) = State::Showing;
  stage_.queue().Post(0.0, [this, placementId] {
    Tell([&](VideoAdListener& l) { l.OnVideoAdsDidStart(placementId); });
  });
  stage_.Show(kService, placementId, [this, placementId](AdShowResult result) {
    // Emptied before the listeners are told, so one of them can call Load for this placement from
    // its finish handler.
    StateOf(placementId) = State::Empty;
    Tell([&](VideoAdListener& l) { l.OnVideoAdsDidFinish(placementId, result); });
  });
}

}  // namespace spindrop
