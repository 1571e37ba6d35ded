/*
 * Connects the scene manager to the offerwall in both directions: subscriptions push scene changes
 * to it, and query functions let it read the current scenes on demand.
 */
#include "ads/OfferwallSceneHooks.h"

#include "platform/scene/SceneManager.h"
#include "platform/services/Offerwall.h"

namespace spindrop {

void OfferwallSceneHooks::Install(Offerwall& offerwall, SceneManager& scenes) {
  offerwall.InstallBinding();
  // The callbacks hold the offerwall by reference, so it must live as long as these subscriptions
  // can fire.
  scenes.activeSceneChanged.Subscribe(
      [&offerwall](const SceneHandle& previous, const SceneHandle& active) {
        offerwall.OnActiveSceneChanged(Wrap(previous), Wrap(active));
      });
  scenes.sceneLoaded.Subscribe([&offerwall](const SceneHandle& scene, LoadSceneMode mode) {
    offerwall.OnSceneLoaded(Wrap(scene), mode);
  });
  scenes.sceneUnloaded.Subscribe(
      [&offerwall](const SceneHandle& scene) { offerwall.OnSceneUnloaded(Wrap(scene)); });
  offerwall.SetSceneQueries({
      .sceneCount = [&scenes] { return scenes.sceneCount(); },
      .activeScene =
          [&scenes] {
            // Without an active scene the offerwall receives the record of a default handle, and
            // active() is not called.
            return Wrap(scenes.HasActive() ? SceneHandle(scenes.active()) : SceneHandle());
          },
      .sceneAt = [&scenes](int index) { return Wrap(scenes.GetSceneAt(index)); },
      .toJson = [](const nlohmann::ordered_json& value) { return value.dump(); },
  });
}

OfferwallScene OfferwallSceneHooks::Wrap(const SceneHandle& scene) {
  return {scene, scene.IsValid(), scene.buildIndex(), scene.name(), scene.path()};
}

}  // namespace spindrop
