/*
 * Plays the main scene with ads off and reads back the outboxes that the analytics services write,
 * one JSON record per line, into a temporary folder. The tests drive the controller, then compare
 * a field of one service's records in the order written. Stored preferences set the level and hit
 * count a case starts from. The last test needs no scene, just an engine whose data folder does
 * not exist.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/Analytics.h"
#include "platform/common/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/PrefStore.h"
#include "platform/TempDir.h"
#include "scenes/MainSceneFixture.h"

namespace spindrop {
namespace {

// Made before the scene's engine, which writes into it.
struct OwnFolder {
  TempDir folder_;
};

// The main scene writing its outboxes to a data folder of its own.
class AnalyticsEventsTest : protected OwnFolder, public testing::MainSceneTest {
 protected:
  // Bases are built in the order they are declared, so the folder exists when its path is passed
  // on here. A member of this class would not be built yet.
  AnalyticsEventsTest() : MainSceneTest(NoAds(), folder_.path()) {}

  // Static because it runs before the base it configures has been built.
  static SceneOptions NoAds() {
    SceneOptions options;
    options.ads.adNetwork = options.ads.video = options.ads.offerwall = false;
    return options;
  }
  // The values of `field` in the outbox's lines of `service`, in order.
  std::vector<std::string> Sent(const std::string& file, const std::string& service,
                                const std::string& field) {
    std::vector<std::string> values;
    // The file is read afresh on each call, and a missing one gives an empty list.
    std::ifstream in(folder_.File(file));
    for (std::string line; std::getline(in, line);) {
      const auto record = nlohmann::json::parse(line);
      EXPECT_TRUE(record.contains("time"));
      // A record of the wanted service without the field makes at() throw, which fails the test.
      if (record.at("service") == service) values.push_back(record.at(field).get<std::string>());
    }
    return values;
  }
  std::vector<std::string> Events() { return Sent("analytics-events.jsonl", "events", "event"); }
};

TEST_F(AnalyticsEventsTest, TheDestroyingHitSendsItsTargetThenTheBossOfTheStoredLevel) {
  struct Case {
    int level, checkPoint;
    std::vector<std::string> events;
    std::string progression;
  };
  // Level 0 calls the boss every 10 targets, level 7 every 35.
  const Case cases[] = {{0, 9, {"enemy_10_destroyed", "completed_to_0_boss"}, "Enemy 10 destoyed"},
                        {7, 34, {"enemy_35_destroyed", "completed_to_7_boss"}, "Enemy 35 destoyed"}};
  // The outbox keeps growing over the cases, so this counts the events already checked. The second
  // case starts at 2, expects 4 in all and compares the last two.
  int sent = 0;
  for (const Case& c : cases) {
    if (sent == 0) Open();
    PlayerPrefs::SetInt("CurrentGlobalLevel", c.level);
    PlayerPrefs::SetInt("CheckPointHits", c.checkPoint);
    control().GetStart(false);
    // This hit is the one that completes the target: 9 stored hits become 10 on level 0, and 34
    // become 35 on level 7.
    control().EnemyDestroyed();
    control().Hit();
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(sent + 2));
    EXPECT_EQ(std::vector<std::string>(events.begin() + sent, events.end()), c.events);
    EXPECT_EQ(Sent("analytics-progression.jsonl", "progression", "part").back(), c.progression);
    EXPECT_EQ(Sent("analytics-progression.jsonl", "progression", "status").back(), "Complete");
    sent += 2;
    // Clears the boss this case called, so the next one starts without it.
    spawner().DestroyBoss();
  }
}

TEST_F(AnalyticsEventsTest, ContinueByAdvertisementIsSentEvenWithNothingToShow) {
  Open();
  StartGame();
  control().ShowLosePanel();
  Click("Canvas/LosePanel/Continue");
  EXPECT_EQ(Events(), std::vector<std::string>{"continue_reward_video"});
  // With no video to play there is no reward, so the panel stays up although the event went out.
  EXPECT_TRUE(Shown("Canvas/LosePanel"));
}

TEST_F(AnalyticsEventsTest, TheDoubleRewardIsSentBeforeTheStarsDouble) {
  Open();
  StartGame();
  control().AddStarInSession(3);
  control().GetDoubleReward();
  EXPECT_EQ(Events(), std::vector<std::string>{"double_reward_after_boss"});
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), 6);
}

TEST_F(AnalyticsEventsTest, OneAnalyticsObjectOutlivesTheSceneAndTheSocialSdkSignalsEachStart) {
  Open();
  Analytics* first = Analytics::instance;
  ASSERT_NE(first, nullptr);
  control().Restart();
  Frames(2);
  EXPECT_EQ(Analytics::instance, first);
  int analyticsObjects = 0;
  // The instance pointer alone would not reveal a second object, so the live ones are counted too.
  for (Component* component : RegisteredComponents())
    if (dynamic_cast<Analytics*>(component) && IsFindable(*component, true)) ++analyticsObjects;
  EXPECT_EQ(analyticsObjects, 1);
  // One signal comes from opening the scene and one from the restart.
  EXPECT_EQ(Sent("analytics-events.jsonl", "social", "event"),
            (std::vector<std::string>{"activate_app", "activate_app"}));
}

TEST(AnalyticsOutboxTest, AnUnwritableOutboxIsLoggedOnceAndPlayGoesOn) {
  TempDir folder;
  EngineSettings settings;
  settings.memoryPrefs = true;
  // The folder "missing" is never made, so the outbox has nowhere to be created.
  settings.dataDir = folder.File("missing/deeper");
  Engine engine(settings);
  LogCapture log;
  for (int i = 0; i < 3; ++i) Services::Current().eventAnalytics.LogEvent("enemy_1_destroyed");
  int errors = 0;
  // The comparison adds 1 for an error line and 0 for others; three events must add up to one.
  for (const std::string& line : log.lines()) errors += line.starts_with("[error]");
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace spindrop
