/*
 * Takes a placement from Idle through Requesting to Ready, then to Showing and back to Idle, and
 * keeps a record of the loaded scenes and the current one. Connect must have completed before a
 * request can be filled, and ShowContent needs a Ready placement. Load results arrive through the
 * stage's queue and show results through its callback; both hold a shared pointer, so the
 * placement outlives the wait.
 */
#include "platform/services/Offerwall.h"

#include "platform/common/Log.h"
#include "platform/services/AdStage.h"
#include "platform/services/MainLoopQueue.h"

namespace spindrop {

namespace {
constexpr const char* kService = "offerwall";

std::string Quoted(const OfferwallScene& scene) { return "\"" + scene.name + "\""; }

bool SameScene(const OfferwallScene& a, const OfferwallScene& b) { return a.scene == b.scene; }
}  // namespace

void Offerwall::Connect() {
  if (connected_ || connecting_) return;
  // An empty key returns before connecting_ is set, so a later call can still connect once the key
  // is filled in.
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
    // The failure is posted although it is known at once, so subscribers are not called from
    // inside RequestContent.
    stage_.queue().Post(0.0, [this, placement] { OnRequestFailure.Raise(placement, "not connected"); });
    return;
  }
  // A placement that is loading, ready or showing ignores the request without raising an event.
  if (placement->state_ != OfferwallPlacement::State::Idle) return;
  placement->state_ = OfferwallPlacement::State::Requesting;
  lastRequestContext_ = RequestContext(*placement);
  // The fill is drawn at request time and carried into the callback; going back to Idle without
  // one lets the game ask again.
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
    // Idle is set before the events, so a subscriber can request this placement again at once. A
    // finished view raises the reward before the dismissal.
    placement->state_ = OfferwallPlacement::State::Idle;
    if (result == AdShowResult::Finished)
      OnRewardRequest.Raise(placement, {"request-" + std::to_string(++requestsMade_)}, rewardItemId,
                            rewardQuantity);
    OnContentDismiss.Raise(placement);
  });
}

bool Offerwall::CanAskScenes() const {
  return queries_.sceneCount && queries_.sceneAt && queries_.activeScene;
}

void Offerwall::SetSceneQueries(OfferwallSceneQueries queries) {
  queries_ = std::move(queries);
  // Old records go first: if one of the three scene queries is unset, both stay empty.
  loadedScenes_.clear();
  currentScene_.reset();
  if (!CanAskScenes()) return;
  const int count = queries_.sceneCount();
  for (int i = 0; i < count; ++i) loadedScenes_.push_back(queries_.sceneAt(i));
  if (count > 0) currentScene_ = queries_.activeScene();
}

void Offerwall::OnActiveSceneChanged(const OfferwallScene& /*previous*/,
                                     const OfferwallScene& active) {
  currentScene_ = active;
  Debug::Log("Offerwall: the player is on scene " + Quoted(active) + " (build index " +
             std::to_string(active.buildIndex) + ")");
}

void Offerwall::OnSceneLoaded(const OfferwallScene& scene, LoadSceneMode /*mode*/) {
  // Dropping an entry with the same handle keeps a repeated notification from listing the scene
  // twice.
  std::erase_if(loadedScenes_, [&](const OfferwallScene& s) { return SameScene(s, scene); });
  loadedScenes_.push_back(scene);
  Debug::Log("Offerwall: scene " + Quoted(scene) + " loaded");
}

void Offerwall::OnSceneUnloaded(const OfferwallScene& scene) {
  std::erase_if(loadedScenes_, [&](const OfferwallScene& s) { return SameScene(s, scene); });
  // Unloading the current scene leaves none until an active one is reported again.
  if (currentScene_ && SameScene(*currentScene_, scene)) currentScene_.reset();
  Debug::Log("Offerwall: scene " + Quoted(scene) + " unloaded");
}

// The placement and the scenes as the engine has them at this moment (a
// request made while a scene wakes comes before its notifications), so that
// the server can pick content for the scene the player is on.
std::string Offerwall::RequestContext(const OfferwallPlacement& placement) const {
  if (!CanAskScenes() || !queries_.toJson) return {};
  const int count = queries_.sceneCount();
  // The scene stays null when none is loaded, since activeScene is asked only for a positive
  // count.
  nlohmann::ordered_json context{{"placement", placement.name()}, {"scene", nullptr}};
  if (count > 0) {
    const OfferwallScene active = queries_.activeScene();
    context["scene"] = {
        {"name", active.name}, {"buildIndex", active.buildIndex}, {"path", active.path}};
  }
  nlohmann::ordered_json loaded = nlohmann::ordered_json::array();
  for (int i = 0; i < count; ++i) loaded.push_back(queries_.sceneAt(i).name);
  context["loadedScenes"] = loaded;
  return queries_.toJson(context);
}

}  // namespace spindrop
