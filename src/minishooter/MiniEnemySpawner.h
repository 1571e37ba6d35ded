#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

// Makes the mini shooter's targets one after another at random points of its
// line; every target is its child.
class MiniEnemySpawner : public ComponentOf<MiniEnemySpawner> {
 public:
  float minXSpawnPosition_ = -400.0f;
  float maxXSpawnPosition_ = 400.0f;
  Ref<GameObject> miniEnemyPrefab_;
  float respawnDelay_ = 2.0f;

  std::vector<Ref<GameObject>>& MiniEnemys_() { return miniEnemys_; }
  int miniEnemysCount() const { return static_cast<int>(miniEnemys_.size()); }
  GameObject* FirstEnemy_() const { return firstEnemy_.get(); }
  void SetFirstEnemy_(GameObject* target) { firstEnemy_ = target; }

  void Awake() override;
  void Start() override;

  Routine InstantiateEnemy();
  float GetRandomXPosition() const;

  // Whether a target template can always show the obstacles it may draw;
  // a template that cannot would make the draw run forever.
  static bool IsValidTemplate(const GameObject& prefab, std::string* why);

 private:
  Transform* transform_ = nullptr;
  std::vector<Ref<GameObject>> miniEnemys_;
  Ref<GameObject> firstEnemy_;
};

}  // namespace spindrop
