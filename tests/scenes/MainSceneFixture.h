#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameflow/GameControl.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/ui/Input.h"
#include "scenes/SceneCatalog.h"
#include "targets/Enemy.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponManager.h"

namespace spindrop::testing {

// The real main scene on an engine of its own: seeded, preferences in memory,
// null drawing and audio, fixed 30 fps frames. Files (the weapon file, the
// analytics outboxes, the notification schedule) go to the data folder given,
// else to a fresh one of its own.
class MainSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  explicit MainSceneTest(SceneOptions options = {}, const std::string& dataDir = "");
  ~MainSceneTest() override;

  // Builds the scene (after the test has set its stored keys) and runs a frame.
  void Open();
  void Frames(int count);
  void RunFor(float seconds);
  // Runs frames until the condition holds; false when it never did.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds);

  // Presses the button at the path as a tap on it would; fails the test when
  // there is no such button or it did not take the press.
  void Click(const std::string& path);
  bool Shown(const std::string& path);
  // Presses the key as the player does and runs the frame that reads it.
  void Press(KeyCode key);
  // The text of the label at the path; fails the test when there is none.
  std::string LabelAt(const std::string& path);
  // Plays only the first ordinary kind (turning at a constant speed), so a
  // test can place what is on a target and know where it will be.
  void OnlySteadyTargets();
  // Menu, Play, and the first unit on the field.
  void StartGame();

  GameControl& control();
  EnemySpawner& spawner();
  WeaponManager& launcher();
  // The unit the launcher aims at, its body's Enemy and the ready weapon.
  MovingEnemy* aimedUnit();
  Enemy* aimedEnemy();
  Weapon* readyWeapon();

  // Waits for the aimed target to be available, the launcher under it and a
  // weapon ready; then stops its turning and turns it so that the body's
  // local angle `degrees` faces the launcher. Hides every obstacle and star.
  Enemy& PrepareTarget(float degrees);
  // The weapon released by the last throw, until it is gone.
  Weapon* thrownWeapon();
  void Tap();

  // Made before the engine that may use it.
  TempDir ownDataDir;
  Engine engine;
  SceneOptions options_;

 private:
  int shippedWeapons_;
};

}  // namespace spindrop::testing
