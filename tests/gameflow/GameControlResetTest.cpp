/*
 * Checks the two ways of wiping a player's progress. The fixture fills the stored keys with
 * non-zero values and opens the scene, a test calls one of the resets, and Reloaded runs the scene
 * through its reload before anything is read. Both resets share the same cleared keys; they differ
 * in whether the star and key balances survive.
 */
#include <gtest/gtest.h>

#include <string>

#include "FlowScene.h"
#include "gameflow/GameControl.h"
#include "platform/storage/PrefStore.h"

namespace spindrop {
namespace {

// The endings of two families of keys, TaskStatus_ and AchievmentValue_, which are filled and
// checked together.
const char* const kTaskNumbers[] = {"number01", "number02", "number03", "number04", "number05",
                                    "number06", "number07", "number08", "number09", "number10"};

class GameControlResetTest : public testing::Test {
 protected:
  // Every key gets a value other than 0 before the scene opens, so that a 0 found later can only
  // come from the reset.
  GameControlResetTest() {
    for (const char* key : {"CurrentGlobalLevel", "BestLevel", "BestHits", "CheckPointHits",
                            "CurrentHits", "HitsCounter", "StarCollectInSession",
                            "TotalEnemyDestroyed", "TotalBossDestroyed", "SelectedWeaponID"})
      PlayerPrefs::SetInt(key, 4);
    for (const char* number : kTaskNumbers) {
      PlayerPrefs::SetInt(std::string("TaskStatus_") + number, 100);
      PlayerPrefs::SetInt(std::string("AchievmentValue_") + number, 100);
    }
    PlayerPrefs::SetInt("TotalStars", 250);
    PlayerPrefs::SetInt("TotalKeys", 3);
    PlayerPrefs::SetInt("money", 60);
    PlayerPrefs::SetString("MusicState", "OFF");
    PlayerPrefs::SetString("SoundState", "OFF");
    scene.Open();
  }

  // The reset ends with a reload of the scene.
  void Reloaded() {
    // Frames have to pass before the reload shows. The tests ask the scene for its controller
    // again afterwards and keep no reference across the reload.
    scene.Frame();
    scene.Frame();
  }

  // The level key is removed, while the other progress keys stay with the value 0. The money key
  // belongs to neither reset and keeps its 60.
  void ExpectProgressCleared() {
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentGlobalLevel"));
    for (const char* key : {"BestLevel", "BestHits", "CheckPointHits", "CurrentHits", "HitsCounter",
                            "StarCollectInSession", "TotalEnemyDestroyed", "TotalBossDestroyed",
                            "SelectedWeaponID"}) {
      // GetInt also gives 0 for an absent key, so the presence of the key is checked separately.
      EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
      EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    }
    for (const char* number : kTaskNumbers) {
      EXPECT_EQ(PlayerPrefs::GetInt(std::string("TaskStatus_") + number), 0) << number;
      EXPECT_EQ(PlayerPrefs::GetInt(std::string("AchievmentValue_") + number), 0) << number;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("money"), 60);
  }

  FlowScene scene;
};

TEST_F(GameControlResetTest, ClearProgressKeepsTheCurrenciesAndStartsAfresh) {
  scene.control().ClearProgress();
  Reloaded();
  ExpectProgressCleared();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 250);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "OFF") << "the switches survive the reload";
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "OFF");
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalStars"), "250");
  scene.control().GetStart(true);
  // With the level key gone, the new game gets the first step of 10, the same as a fresh player.
  EXPECT_EQ(scene.control().LevelTarget_(), 10);
  EXPECT_EQ(scene.control().EnemyDestroyedCount_(), 0);
}

TEST_F(GameControlResetTest, GrandClearProgressAlsoRemovesBothBalances) {
  scene.control().GrandClearProgress();
  Reloaded();
  ExpectProgressCleared();
  // The balances are removed, not set to 0, and the labels still have to show 0 for the absent
  // keys.
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalStars"));
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalKeys"));
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalStars"), "0");
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalKeys"), "0");
}

}  // namespace
}  // namespace spindrop
