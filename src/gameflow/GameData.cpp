#include "gameflow/GameData.h"

#include "platform/Application.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace spindrop {

GameData& GameData::Shared() {
  static GameData record = [] {
    GameData data;
    data.OnEnable();
    return data;
  }();
  return record;
}

void GameData::OnEnable() {
  _gameName = Application::productName();
  _gameVersion = Application::version();
}

bool GameData::IsMainScene() const {
  const Scene& active = SceneManager::GetActiveScene();
  return active.name() == _mainSceneName && active.buildIndex() == _mainSceneIndex;
}

bool GameData::IsGameScene() const {
  const Scene& active = SceneManager::GetActiveScene();
  return active.name() == _gameSceneName && active.buildIndex() == _gameSceneIndex;
}

}  // namespace spindrop
