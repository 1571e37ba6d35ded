/*
 * Holds the curtain's button back until loading is reported done: Awake hides it and raises
 * IsSceneLoading, and the SceneLoaded operation reverses both. These two and Slide act only while
 * the active scene is the one GameData names; Destroy acts in any.
 */
#include "gameflow/LoadingManager.h"

#include "gameflow/GameData.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/SoundManager.h"

namespace spindrop {

bool LoadingManager::InLoadingScene() {
  return SceneManager::GetActiveScene().buildIndex() == GameData::Shared().GameSceneIndex();
}

void LoadingManager::Awake() {
  if (!InLoadingScene()) return;
  IsSceneLoading = true;
  if (buttonObjectForOff) buttonObjectForOff->SetActive(false);
  soundManager = FindObjectOfType<spindrop::SoundManager>();
}

void LoadingManager::DeclareOperations(OperationList& ops) const {
  ops.Add("SceneLoaded", &LoadingManager::SceneLoaded);
  ops.Add("Slide", &LoadingManager::Slide);
  ops.Add("Destroy", &LoadingManager::Destroy);
}

void LoadingManager::SceneLoaded() {
  if (!InLoadingScene()) return;
  IsSceneLoading = false;
  if (buttonObjectForOff) buttonObjectForOff->SetActive(true);
}

void LoadingManager::Slide() {
  // Awake may have found no SoundManager; the slide is then silent.
  if (InLoadingScene() && soundManager) soundManager->PlaySlide();
}

void LoadingManager::Destroy() { spindrop::Destroy(gameObject()); }

}  // namespace spindrop
