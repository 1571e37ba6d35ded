#include "gameflow/LoadingManager.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/SoundManager.h"

namespace spindrop {

namespace {
constexpr int kLoadingSceneIndex = 1;
}  // namespace

bool LoadingManager::InLoadingScene() {
  return SceneManager::GetActiveScene().buildIndex() == kLoadingSceneIndex;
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
  if (InLoadingScene() && soundManager) soundManager->PlaySlide();
}

void LoadingManager::Destroy() { spindrop::Destroy(gameObject()); }

}  // namespace spindrop
