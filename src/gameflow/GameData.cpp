/*
 * Builds the shared settings record once, on the first call to Shared, and tells which scene is
 * active by comparing the scene manager's current scene with the name and build index kept in the
 * record.
 */
#include "gameflow/GameData.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"

namespace spindrop {

GameData& GameData::Shared() {
  static GameData record = [] {
    GameData data;
    // A GameData starts with zero weapons.
    data.TotalWeaponsInGame = kWeaponsInGame;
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
