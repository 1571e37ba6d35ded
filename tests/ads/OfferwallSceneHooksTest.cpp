/*
 * Runs the main scene with just the offerwall switched on and checks what the offerwall learns as
 * scenes come and go. The tests open the scene, load one through the engine's scene manager, then
 * compare the offerwall's record of the current and loaded scenes with the lines it logged. The
 * fixture's capture gathers lines from the start, so a test interested in a later load clears it
 * first.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/OfferwallSceneHooks.h"
#include "platform/common/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/MainSceneFixture.h"
#include "scenes/main/MainSceneValues.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;

SceneOptions OfferwallOnly() {
  SceneOptions options;
  options.ads = {.adNetwork = false, .video = false, .offerwall = true};
  return options;
}

class OfferwallSceneHooksTest : public testing::MainSceneTest {
 protected:
  OfferwallSceneHooksTest() : MainSceneTest(OfferwallOnly()) {}

  Offerwall& offerwall() { return Services::Current().offerwall; }
  // What the offerwall logged of the scenes, in order.
  std::vector<std::string> SceneLines() const {
    std::vector<std::string> lines;
    // A line must hold both the offerwall's prefix and the word "scene", so its other messages
    // can't upset the exact lists the tests compare.
    for (const std::string& line : log.lines())
      if (line.find("Offerwall: ") != std::string::npos && line.find("scene") != std::string::npos)
        lines.push_back(line);
    return lines;
  }
  // Validity is compared with the live handle, not with true, so the same check also serves a
  // scene that is already gone.
  void ExpectRecord(const OfferwallScene& record, const std::string& name, int buildIndex) {
    EXPECT_EQ(record.name, name);
    EXPECT_EQ(record.buildIndex, buildIndex);
    EXPECT_EQ(record.path, "scenes/" + name);
    EXPECT_EQ(record.isValid, record.scene.IsValid());
  }

  LogCapture log;
};

TEST_F(OfferwallSceneHooksTest, EveryLoadReachesTheOfferwallInTheEnginesOrder) {
  Open();
  ASSERT_TRUE(offerwall().bindingInstalled());
  ASSERT_TRUE(offerwall().currentScene());
  const OfferwallScene menu = *offerwall().currentScene();
  ExpectRecord(menu, "Main Menu", 0);
  EXPECT_TRUE(menu.isValid);
  EXPECT_TRUE(menu.scene == engine.scenes().GetSceneAt(0));
  EXPECT_THAT(SceneLines(),
              ElementsAre("[info] Offerwall: the player is on scene \"Main Menu\" (build index 0)",
                          "[info] Offerwall: scene \"Main Menu\" loaded"));

  log.Clear();
  // Opening had no earlier scene to report, so it logged two lines. A change logs three: the old
  // scene goes first, then the player moves, then the new scene counts as loaded.
  engine.scenes().LoadNow(kMiniShooterSceneIndex);
  EXPECT_THAT(
      SceneLines(),
      ElementsAre("[info] Offerwall: scene \"Main Menu\" unloaded",
                  "[info] Offerwall: the player is on scene \"Mini Shooter\" (build index 2)",
                  "[info] Offerwall: scene \"Mini Shooter\" loaded"));
  ASSERT_TRUE(offerwall().currentScene());
  ExpectRecord(*offerwall().currentScene(), "Mini Shooter", kMiniShooterSceneIndex);
  // A size of one shows that the unloaded menu has left the list.
  ASSERT_EQ(offerwall().loadedScenes().size(), 1u);
  EXPECT_EQ(offerwall().loadedScenes()[0].name, "Mini Shooter");
}

TEST_F(OfferwallSceneHooksTest, WrapKeepsAGoneScenesNameButNotItsValidity) {
  Open();
  // The handle is taken while the menu is loaded and wrapped again after the menu has gone.
  const SceneHandle menu = engine.scenes().GetSceneAt(0);
  EXPECT_TRUE(OfferwallSceneHooks::Wrap(menu).isValid);
  engine.scenes().LoadNow(kMiniShooterSceneIndex);
  const OfferwallScene gone = OfferwallSceneHooks::Wrap(menu);
  EXPECT_FALSE(gone.isValid);
  ExpectRecord(gone, "Main Menu", 0);
  // A handle that never stood for a scene gives index -1 and no name, unlike the gone menu, which
  // keeps 0 and its name.
  const OfferwallScene none = OfferwallSceneHooks::Wrap(SceneHandle());
  EXPECT_FALSE(none.isValid);
  EXPECT_EQ(none.buildIndex, -1);
  EXPECT_EQ(none.name, "");
}

// The requests of a waking scene come before its notifications: the offerwall
// asks the engine which scene it is on.
TEST_F(OfferwallSceneHooksTest, AContentRequestTellsTheServerTheSceneThePlayerIsOn) {
  Open();
  // The extra half second carries the run past the ad load time, so the offerwall is connected
  // before the scene loads again and makes its request.
  RunFor(static_cast<float>(main_scene::kAdLoadSeconds) + 0.5f);
  ASSERT_TRUE(offerwall().IsConnected());
  engine.scenes().LoadNow(0);
  const auto context = nlohmann::json::parse(offerwall().lastRequestContext());
  EXPECT_EQ(context["placement"], "DoubleCollectReward");
  EXPECT_EQ(context["scene"]["name"], "Main Menu");
  EXPECT_EQ(context["scene"]["buildIndex"], 0);
  EXPECT_EQ(context["scene"]["path"], "scenes/Main Menu");
  EXPECT_EQ(context["loadedScenes"], nlohmann::json::array({"Main Menu"}));
}

TEST_F(OfferwallSceneHooksTest, TheHooksGoInOnceHoweverManyManagersWake) {
  Open();
  GameObject& second = engine.scenes().active().CreateTemplate("SecondAds");
  // Set on the template, so the copy made below already has the flag when it wakes.
  second.AddComponent<AdsManager>().isOfferwall_ = true;
  Instantiate(second, nullptr);
  EXPECT_TRUE(AdsManager::initialized());
  log.Clear();
  engine.scenes().LoadNow(0);  // a new scene, a new manager
  // A second installation would show here as a second listener, and below as doubled lines.
  EXPECT_EQ(engine.scenes().sceneLoaded.size(), 1u);
  EXPECT_EQ(engine.scenes().sceneUnloaded.size(), 1u);
  EXPECT_EQ(engine.scenes().activeSceneChanged.size(), 1u);
  EXPECT_THAT(SceneLines(),
              ElementsAre("[info] Offerwall: scene \"Main Menu\" unloaded",
                          "[info] Offerwall: the player is on scene \"Main Menu\" (build index 0)",
                          "[info] Offerwall: scene \"Main Menu\" loaded"));
}

}  // namespace
}  // namespace spindrop
