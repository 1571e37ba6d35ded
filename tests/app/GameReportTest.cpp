/*
 * Checks the game's JSON report and its one-line summary against scenes whose state the tests set
 * up themselves. The main-scene tests write the controller's fields and the stored preferences
 * directly, then compare the output exactly, so little is actually played. The other two tests
 * load a mini shooter and a bare scene into an Engine of their own. RunCounters is reached through
 * static calls, so tests that compare its figures reset it first.
 */
#include <gtest/gtest.h>

#include "app/GameReport.h"
#include "platform/Engine.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PrefStore.h"
#include "scenes/MainSceneFixture.h"
#include "scenes/MiniShooterScene.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

TEST_F(MainSceneTest, GameReportCarriesTheControllersCounters) {
  Open();
  GameControl& game = control();
  game.enemyDestroyedCount_ = 12;
  game.currentLevelValue_ = 2;
  game._hitsCollect = 40;
  game._starCollect = 5;
  game.checkPointHits_ = 11;
  game.SetCanPlay(false);
  // The reset follows the scene's opening, so just the two Adds below are counted. The four
  // counters nobody touched must still appear, as 0.
  RunCounters::Reset();
  RunCounters::Add("throws", 7);
  RunCounters::Add("hits", 6);
  const nlohmann::ordered_json report = GameReport();
  // ordered_json keeps the order in which keys were inserted, so comparing the dump pins the order
  // of the keys as well as their values.
  EXPECT_EQ(report.dump(), R"({"enemyDestroyedCount_":12,"currentLevelValue_":2,"_hitsCollect":40,)"
                           R"("_starCollect":5,"checkPointHits_":11,"CanPlay":false,)"
                           R"("run":{"throws":7,"hits":6,"failedThrows":0,"gamesLost":0,)"
                           R"("continues":0,"bossesDestroyed":0}})");
}

// The summary names the figures a player knows and where the game stands.
TEST_F(MainSceneTest, GameSummarySaysScoreBestLevelStarsAndWhereTheGameStands) {
  Open();
  EXPECT_EQ(GameSummary("Main Menu"),
            "game: score 0, best 0, level 0, stars 0 this game / 0 in all, in \"Main Menu\" (menu)\n");
  // The place changes from menu to play here. The figures are set after the start, so nothing the
  // start does to them can disturb the expected line.
  StartGame();
  PlayerPrefs::SetInt("BestHits", 30);
  PlayerPrefs::SetInt("TotalStars", 40);
  control().enemyDestroyedCount_ = 12;
  control().currentLevelValue_ = 2;
  control()._starCollect = 5;
  EXPECT_EQ(GameSummary("Main Menu"),
            "game: score 12, best 30, level 2, stars 5 this game / 40 in all, in \"Main Menu\" (play)\n");
  control().ShowPausePanel();
  Frames(1);
  EXPECT_NE(GameSummary("Main Menu").find("(pause panel)"), std::string::npos);
}

TEST(GameReportTest, TheMiniShooterReportsItsTargets) {
  Engine engine(EngineSettings{.seed = 1, .memoryPrefs = true});
  RegisterMiniShooterScenes(engine.scenes());
  engine.scenes().LoadNow(0);
  RunCounters::Reset();
  engine.StepFixed();  // the first target comes at once
  const nlohmann::ordered_json report = GameReport();
  EXPECT_EQ(report["targetsAlive"], 1);
  EXPECT_EQ(report["run"]["miniTargetsSpawned"], 1);
  EXPECT_EQ(report["run"]["miniTargetsRemoved"], 0);
}

TEST(GameReportTest, EmptyWithoutAController) {
  Engine engine(EngineSettings{.seed = 1, .memoryPrefs = true});
  // The scene holds one plain object, so there is no controller to report on; the result is an
  // empty object rather than null.
  engine.scenes().Register(0, "Empty", [](Scene& scene) { scene.CreateObject("Nothing"); });
  engine.scenes().LoadNow(0);
  EXPECT_EQ(GameReport(), nlohmann::ordered_json::object());
  EXPECT_EQ(GameSummary("Empty"), "");
}

}  // namespace
}  // namespace spindrop
