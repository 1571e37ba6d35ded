#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/Subscribers.h"
#include "platform/scene/SceneHandle.h"
#include "platform/scene/SceneManager.h"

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

// The offerwall's own record of an engine scene, made by the binding.
struct OfferwallScene {
  SceneHandle scene;
  bool isValid = false;
  int buildIndex = -1;
  std::string name;
  std::string path;
};

// What the binding lets the offerwall ask of the engine.
struct OfferwallSceneQueries {
  std::function<int()> sceneCount;
  std::function<OfferwallScene()> activeScene;
  std::function<OfferwallScene(int)> sceneAt;
  std::function<std::string(const nlohmann::ordered_json&)> toJson;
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

  // The platform binding, once per run; the scene hooks come with it.
  void InstallBinding() { bindingInstalled_ = true; }
  bool bindingInstalled() const { return bindingInstalled_; }
  // Takes the engine's answers and, through them, the scenes loaded now.
  void SetSceneQueries(OfferwallSceneQueries queries);
  // The engine's scene notifications, forwarded by the binding.
  void OnActiveSceneChanged(const OfferwallScene& previous, const OfferwallScene& active);
  void OnSceneLoaded(const OfferwallScene& scene, LoadSceneMode mode);
  void OnSceneUnloaded(const OfferwallScene& scene);
  // The scene the player is on, for content that targets a scene.
  const std::optional<OfferwallScene>& currentScene() const { return currentScene_; }
  const std::vector<OfferwallScene>& loadedScenes() const { return loadedScenes_; }
  // What the last content request told the offerwall's server, as JSON text;
  // empty before the first request or without the engine's JSON writer.
  const std::string& lastRequestContext() const { return lastRequestContext_; }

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
  bool CanAskScenes() const;
  std::string RequestContext(const OfferwallPlacement& placement) const;

  AdStage& stage_;
  bool bindingInstalled_ = false;
  OfferwallSceneQueries queries_;
  std::optional<OfferwallScene> currentScene_;
  std::vector<OfferwallScene> loadedScenes_;
  std::string lastRequestContext_;
  bool connecting_ = false;
  bool connected_ = false;
  int requestsMade_ = 0;
};

}  // namespace spindrop
