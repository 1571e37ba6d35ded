#include <gtest/gtest.h>

#include "app/GameReport.h"
#include "platform/Engine.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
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
  RunCounters::Reset();
  RunCounters::Add("throws", 7);
  RunCounters::Add("hits", 6);
  const nlohmann::ordered_json report = GameReport();
  EXPECT_EQ(report.dump(), R"({"enemyDestroyedCount_":12,"currentLevelValue_":2,"_hitsCollect":40,)"
                           R"("_starCollect":5,"checkPointHits_":11,"CanPlay":false,)"
                           R"("run":{"throws":7,"hits":6,"failedThrows":0,"gamesLost":0,)"
                           R"("continues":0,"bossesDestroyed":0}})");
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
  engine.scenes().Register(0, "Empty", [](Scene& scene) { scene.CreateObject("Nothing"); });
  engine.scenes().LoadNow(0);
  EXPECT_EQ(GameReport(), nlohmann::ordered_json::object());
}

}  // namespace
}  // namespace spindrop
