#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"

namespace spindrop {

class GameObject;

// Scenes by build index and name. A load takes effect at the end of the frame:
// every object not kept across loads goes, the builder makes the new scene and
// its components start afresh.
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

  std::vector<Entry> entries_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<int> pending_;
};

}  // namespace spindrop
