/*
 * Checks GameData as a source of names: key strings for the preference store, clip names, and the
 * name and index pair that identifies a scene. Most tests use a default-built record of their own,
 * while the first looks at the shared one. The scene queries depend on the active scene, so that
 * test runs an engine with three registered scenes.
 */
#include <gtest/gtest.h>

#include "gameflow/GameData.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"

namespace spindrop {
namespace {

TEST(GameDataTest, SharedRecordIsEnabledWithTheApplicationsNameAndVersion) {
  const GameData& data = GameData::Shared();
  EXPECT_EQ(data.GameName(), Application::productName());
  EXPECT_EQ(data.GameVersion(), Application::version());
  EXPECT_FALSE(data.GameVersion().empty());
  // Compares addresses, not contents: two calls must give the very same record.
  EXPECT_EQ(&data, &GameData::Shared());
}

TEST(GameDataTest, KeyAccessorsNameTheStoredKeysNotTheirValues) {
  const GameData data;
  EXPECT_EQ(data.GetBestLevel(), "BestLevel");
  EXPECT_EQ(data.GetBestHits(), "BestHits");
  EXPECT_EQ(data.GetTotalStars(), "TotalStars");
  EXPECT_EQ(data.GetCurrentHits(), "CurrentHits");
  EXPECT_EQ(data.CurrentGlobalLevel(), "CurrentGlobalLevel");
  EXPECT_EQ(data.StarCollectInSession(), "StarCollectInSession");
  EXPECT_EQ(data.SoundState(), "SoundState");
  EXPECT_EQ(data.MusicState(), "MusicState");
  EXPECT_EQ(data.SelectedWeaponID(), "SelectedWeaponID");
  EXPECT_EQ(data.HitsCounter_(), "HitsCounter");
  // Task and achievement keys are composed from the prefix and the number name.
  EXPECT_EQ(data.TaskStatus_() + "number03", data.TaskStatus03_());
  // The full key is prefix plus number name, so a changed prefix must change in the composed
  // accessors as well, or progress would be looked up under another key.
  EXPECT_EQ(data.AchievmentValue() + "number10", data.AchievmentValue10());
  EXPECT_EQ(data.Zero(), "0");
}

TEST(GameDataTest, MusicNameAccessorsGiveTheClipsOwnName) {
  GameData data;
  data._mainMenuMusic = "menu_loop";
  // The separate name field is set to something else on purpose. The accessor must answer
  // "menu_loop" from the clip field and ignore this one.
  data._mainMenuMusicName = "stale name";
  data._inGameMusic = "play_loop";
  EXPECT_EQ(data.MainMenuMusicName(), "menu_loop");
  EXPECT_EQ(data.InGameMusicName(), "play_loop");
}

TEST(GameDataTest, SceneQueriesNeedBothNameAndBuildIndex) {
  EngineSettings settings;
  settings.memoryPrefs = true;
  Engine engine(settings);
  engine.scenes().Register(0, "Main Menu", [](Scene&) {});
  engine.scenes().Register(1, "Game", [](Scene&) {});
  // A third scene whose name differs from the main one, used below to get a matching index with a
  // wrong name.
  engine.scenes().Register(2, "Main Menu Copy", [](Scene&) {});
  GameData data;

  engine.scenes().LoadNow(0);
  EXPECT_TRUE(data.IsMainScene());
  EXPECT_FALSE(data.IsGameScene());
  engine.scenes().LoadNow(1);
  EXPECT_FALSE(data.IsMainScene());
  EXPECT_TRUE(data.IsGameScene());
  // Moves the expected main index to 2 and then opens scene 2. The index now agrees but the name
  // is "Main Menu Copy", so the query must still say no.
  data._mainSceneIndex = 2;
  engine.scenes().LoadNow(2);
  EXPECT_FALSE(data.IsMainScene());  // right index, other name
}

}  // namespace
}  // namespace spindrop
