#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/Subscribers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHandle.h"

namespace spindrop {

class GameObject;

// How a load treats the scene before it: it replaces it (there is no
// additive loading).
enum class LoadSceneMode { Single };

// Scenes by build index and name. A load takes effect at the end of the frame:
// every object not kept across loads goes, the builder makes the new scene and
// its components start afresh. Then, in this order, the old scene's unload
// (once its objects are gone), the change of active scene (the old handle
// names no scene on the first load) and the new scene's load are announced;
// the new scene's objects have woken by then.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  void Register(int buildIndex, std::string name, Builder builder);
  bool Has(int buildIndex) const;
  std::optional<int> IndexOf(std::string_view name) const;

  // Loads at once (start-up and tests); inside a frame use LoadScene.
  void LoadNow(int buildIndex);
  // The scene of the frame; the holder of objects kept across loads is not it.
  Scene& active() { return *active_; }
  bool HasActive() const { return active_ != nullptr; }
  // Objects marked DontDestroyOnLoad live here.
  Scene& persistent() { return *persistent_; }
  void RequestLoad(int buildIndex) { pending_ = buildIndex; }
  bool HasPendingLoad() const { return pending_.has_value(); }
  // End of frame: carries out a requested load.
  void ApplyPendingLoad();
  // Engine shutdown: removes every object of both scenes with its OnDisable
  // and OnDestroy calls.
  void UnloadAll();
  // Moves a root object into the persistent scene.
  void KeepOnLoad(GameObject& root);

  // The loaded scenes, which the holder of kept objects is not one of: the
  // active scene, once one is loaded.
  int sceneCount() const { return HasActive() ? 1 : 0; }
  // Throws std::out_of_range for an index past sceneCount().
  SceneHandle GetSceneAt(int index) const;
  // Whether the handle names the active scene or the holder of kept objects.
  bool IsLoaded(const SceneHandle& scene) const;

  Subscribers<const SceneHandle&, const SceneHandle&> activeSceneChanged;  // (old, new)
  Subscribers<const SceneHandle&, LoadSceneMode> sceneLoaded;
  Subscribers<const SceneHandle&> sceneUnloaded;

  // Static access, as game code uses it.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static Scene& GetActiveScene();

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    Builder builder;
  };
  // Throws std::out_of_range for an index no scene has.
  const Entry& EntryAt(int buildIndex) const;
  void UnloadActive();

  int lastHandleId_ = 0;  // before the scenes: the holder of kept objects takes the first
  std::vector<Entry> entries_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<int> pending_;
};

}  // namespace spindrop
