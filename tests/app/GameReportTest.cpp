#include <gtest/gtest.h>

#include "app/GameReport.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "scenes/MainSceneFixture.h"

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
  const nlohmann::ordered_json report = GameReport();
  EXPECT_EQ(report.dump(), R"({"enemyDestroyedCount_":12,"currentLevelValue_":2,"_hitsCollect":40,)"
                           R"("_starCollect":5,"checkPointHits_":11,"CanPlay":false})");
}

TEST(GameReportTest, EmptyWithoutAController) {
  Engine engine(EngineSettings{.seed = 1, .memoryPrefs = true});
  engine.scenes().Register(0, "Empty", [](Scene& scene) { scene.CreateObject("Nothing"); });
  engine.scenes().LoadNow(0);
  EXPECT_EQ(GameReport(), nlohmann::ordered_json::object());
}

}  // namespace
}  // namespace spindrop
