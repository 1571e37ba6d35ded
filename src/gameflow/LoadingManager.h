#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class SoundManager;

// The loading curtain of the loading scene (build index 1): its button shows
// once the curtain's animation reports that loading has finished. In any other
// scene it does nothing.
class LoadingManager : public ComponentOf<LoadingManager> {
 public:
  void Awake() override;
  void DeclareOperations(OperationList& ops) const override;

  void SceneLoaded();
  void Slide();
  // Removes the curtain's own object.
  void Destroy();

  // Fields in declared order.
  Ref<GameObject> buttonObjectForOff;        // scene value
  Ref<spindrop::SoundManager> soundManager;  // found at creation
  bool IsSceneLoading = false;

 private:
  static bool InLoadingScene();
};

}  // namespace spindrop
