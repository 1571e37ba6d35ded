/*
 * Checks how stars and keys are earned, doubled, spent and paid. Stars of a running game gather in
 * a session amount that reaches the balance at GameLose, whereas AddStar and AddKey change the
 * stored balance at once. The after-boss window sits between the two: it keeps or doubles the
 * session amount and then resumes play.
 */
#include <gtest/gtest.h>

#include "FlowScene.h"
#include "gameflow/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/RunCounters.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"

namespace spindrop {
namespace {

class GameControlRewardTest : public testing::Test {
 protected:
  GameControlRewardTest() {
    scene.Open();
    control().GetStart(true);
  }
  GameControl& control() { return scene.control(); }

  FlowScene scene;
};

TEST_F(GameControlRewardTest, StarsOfTheGameWaitForItsEnd) {
  // The balance of 30 has to stay as it is while the session amount goes to 3, as the two are
  // stored under separate keys.
  PlayerPrefs::SetInt("TotalStars", 30);
  for (int i = 0; i < 3; ++i) control().AddStarInSession(1);
  EXPECT_EQ(scene.Label("Canvas/GamePlay/Stars"), "3");
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 30);
  EXPECT_EQ(scene.Channel("Game").clip, "pickup");
  EXPECT_TRUE(scene.Channel("Game").isPlaying());
}

TEST_F(GameControlRewardTest, AddStarPaysIntoTheBalanceAndShowsIt) {
  // The 100 is stored after the game has started, so a result of 125 shows that AddStar adds to
  // the stored balance and not to an older copy.
  PlayerPrefs::SetInt("TotalStars", 100);
  control().AddStar(25);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 125);
  EXPECT_EQ(control().TotalStarCount_(), 125);
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalStars"), "125");
}

// Overflow of a signed int is undefined in C++, so these sums have to be capped before they pass
// the limit. A full balance plus 1 stays full, and kMax - 1 plus 5 stops at kMax.
TEST_F(GameControlRewardTest, BalancesAndTotalsStopAtTheLargest32BitValue) {
  constexpr int kMax = 2147483647;
  PlayerPrefs::SetInt("TotalStars", kMax);
  PlayerPrefs::SetInt("TotalKeys", kMax - 1);
  PlayerPrefs::SetInt("TotalEnemyDestroyed", kMax);
  control().AddStar(1);
  control().AddKey(5);
  control().EnemyDestroyed();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), kMax);
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalStars"), "2147483647");
  EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), kMax);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalEnemyDestroyed"), kMax);

  // The second amount would go 10 past the limit, so the session stops at kMax. Doubling that, and
  // then paying it into a balance that is already full, have to stop there too.
  control().AddStarInSession(kMax - 10);
  control().AddStarInSession(20);
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), kMax);
  control().GetDoubleReward();
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), kMax);
  control().GameLose();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), kMax) << "the game's stars paid in";
}

TEST_F(GameControlRewardTest, AKeyPickedUpIsStoredAtOnceAndShownOnBothLabels) {
  PlayerPrefs::SetInt("TotalKeys", 2);
  control().AddKey(1);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), 3);
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalKeys"), "3");
  EXPECT_EQ(scene.Label("Canvas/GamePlay/KeysInGame"), "3");
}

TEST_F(GameControlRewardTest, UseKeysWithoutAKeyChangesNothing) {
  control().ShowLosePanel();
  control().UseKeys();
  EXPECT_TRUE(scene.Shown("Canvas/LosePanel"));
  EXPECT_FALSE(control().CanPlay());
  // The failed attempt must not create the key either, for instance by writing back a balance of
  // 0.
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalKeys"));
  EXPECT_EQ(RunCounters::Get("continues"), 0);
}

// One key is taken, 1 - 1 = 0, and both labels follow without another call to UpdateUI. The
// continue is counted once.
TEST_F(GameControlRewardTest, UseKeysSpendsOneKeyContinuesAndShowsTheNewBalance) {
  PlayerPrefs::SetInt("TotalKeys", 1);
  control().UpdateUI();
  control().ShowLosePanel();
  control().UseKeys();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), 0);
  EXPECT_FALSE(scene.Shown("Canvas/LosePanel"));
  EXPECT_TRUE(control().CanPlay());
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalKeys"), "0");
  EXPECT_EQ(scene.Label("Canvas/GamePlay/KeysInGame"), "0");
  EXPECT_EQ(RunCounters::Get("continues"), 1);
}

// Doubling changes the session amount, 7 to 14, and closes the window, but pays nothing yet. No
// balance is stored beforehand, so the 14 after GameLose is exactly the doubled session.
TEST_F(GameControlRewardTest, DoublingSevenStarsGivesFourteenAndTheGamesEndPaysThem) {
  for (int i = 0; i < 7; ++i) control().AddStarInSession(1);
  control().OpenAfterBossScore();
  control().GetDoubleReward();
  EXPECT_EQ(scene.Label("Canvas/GamePlay/Stars"), "14");
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), 14);
  EXPECT_FALSE(scene.Shown("Canvas/AfterBoss"));
  EXPECT_EQ(scene.Channel("Game").clip, "button");
  EXPECT_EQ(RunCounters::Get("continues"), 0) << "resuming after a boss is no continue";

  control().GameLose();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 14);
}

// Collecting leaves the amount at 7 and resumes the game by way of the sweep and the play music,
// as a continue outside a boss fight does.
TEST_F(GameControlRewardTest, CollectingKeepsTheStarsAndResumesWithTheSweep) {
  for (int i = 0; i < 7; ++i) control().AddStarInSession(1);
  control().OpenAfterBossScore();
  control().CollectReward();
  EXPECT_EQ(scene.Label("Canvas/GamePlay/Stars"), "7");
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), 7);
  EXPECT_FALSE(scene.Shown("Canvas/AfterBoss"));
  EXPECT_TRUE(control().CanPlay());
  EXPECT_TRUE(scene.Shown("Sweep"));
  EXPECT_EQ(scene.Channel("Music").clip, "play_music");
}

// DoubleReward asks for an advertisement and GetDoubleReward gives the reward. With no
// advertisement to show, the request must neither double the 4 stars nor close the window, so the
// player can still collect.
TEST_F(GameControlRewardTest, AskingForTheDoubleWithoutAnAdLeavesTheWindowOpen) {
  control().AddStarInSession(4);
  control().OpenAfterBossScore();
  control().DoubleReward();
  EXPECT_TRUE(scene.Shown("Canvas/AfterBoss"));
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), 4);
}

// Doubling nothing is no offer: the button is greyed, the hint says why, and a
// press that reaches the controller anyway shows no advertisement.
TEST_F(GameControlRewardTest, TheDoubleIsOfferedOnlyWithStarsToDouble) {
  // The same button is read after both openings, so the test shows that the offer is decided anew
  // each time the window opens.
  const Button& doubleButton = *scene.Find("Canvas/AfterBoss/Double").GetComponent<Button>();
  control().OpenAfterBossScore();
  EXPECT_FALSE(doubleButton.interactable);
  EXPECT_EQ(scene.Label("Canvas/AfterBoss/Hint"), "No stars this game: nothing to double");
  control().DoubleReward();
  EXPECT_TRUE(scene.Shown("Canvas/AfterBoss"));
  // Collecting closes the window, so the opening below is a new one, now with 3 stars to double.
  control().CollectReward();

  control().AddStarInSession(3);
  control().OpenAfterBossScore();
  EXPECT_TRUE(doubleButton.interactable);
  EXPECT_EQ(scene.Label("Canvas/AfterBoss/Hint"), "Keep the stars of this game, or double them");
}

}  // namespace
}  // namespace spindrop
