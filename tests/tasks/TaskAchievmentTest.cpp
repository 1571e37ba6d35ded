/*
 * Checks the goals of the tasks window in the real main scene: progress against a target,
 * readiness and payment of the reward, and the menu icon that signals a waiting reward. Counters
 * and taken marks are preferences set before the scene opens, and the goals turn them into labels,
 * bar fill and button state. Rewards are then taken by clicks or direct calls, and the balance and
 * marks are read back from the preferences. A restart shows what survives in storage rather than
 * in the objects.
 */
#include <gmock/gmock.h>

#include "scenes/MainSceneFixture.h"
#include "gameflow/GameData.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tasks/TaskAchievment.h"
#include "tasks/TaskAchievmentManager.h"

namespace spindrop::testing {
namespace {

// The window's sixth task, "Destroy 30 targets", pays 50 stars; the first
// achievement, "Destroy 100 targets", pays 100.
constexpr const char* kSixthTask = "Canvas/Tasks/TaskList/Content/Goal 6";
constexpr const char* kFirstAchievement = "Canvas/Tasks/AchievementList/Content/Goal 1";
constexpr const char* kIcon = "Canvas/Menu/Tasks/Notification";

class TaskAchievmentTest : public MainSceneTest {
 protected:
  // The path must name an existing goal. Look the goal up again after a reload instead of keeping
  // the reference, since this searches the scene that is active now.
  TaskAchievment& Goal(const std::string& path) {
    return *engine.scenes().active().Find(path)->GetComponent<TaskAchievment>();
  }
  // The preferences outlive the restart, so what the goals show afterwards comes from the stored
  // keys.
  void Reload() {
    control().Restart();
    Frames(2);
  }
};

// A stored count of destroyed targets, with the label and readiness it should give for a target of
// 30.
struct Progress {
  int destroyed;
  const char* text;
  bool ready;
};

void PrintTo(const Progress& c, std::ostream* os) { *os << c.destroyed << " destroyed"; }

class TaskProgressTest : public TaskAchievmentTest,
                         public ::testing::WithParamInterface<Progress> {};

TEST_P(TaskProgressTest, ShowsTheCounterAgainstTheTargetAndReadiesTheReward) {
  PlayerPrefs::SetInt("TotalEnemyDestroyed", GetParam().destroyed);
  Open();
  TaskAchievment& goal = Goal(kSixthTask);
  EXPECT_EQ(LabelAt(std::string(kSixthTask) + "/Progress"), GetParam().text);
  EXPECT_EQ(goal.IsReady, GetParam().ready);
  EXPECT_EQ(goal.rewardButton->interactable, GetParam().ready);
  EXPECT_EQ(goal.rewardButton->GetComponent<Image>()->color,
            GetParam().ready ? goal.buttonReadyColor_ : goal.buttonLockColor_);
  // The fill stops at 1 although the label does not: 73 gives "73 / 30" and a full bar. 29/30
  // serves as the other value because 29 is the single case that is not ready.
  EXPECT_FLOAT_EQ(goal.progressBar->fillAmount, GetParam().ready ? 1.0f : 29.0f / 30.0f);
}

// One short of the target, exactly on it and well past it.
INSTANTIATE_TEST_SUITE_P(DestroyThirty, TaskProgressTest,
                         ::testing::Values(Progress{29, "29 / 30", false},
                                           Progress{30, "30 / 30", true},
                                           Progress{73, "73 / 30", true}));

TEST_F(TaskAchievmentTest, ARewardIsPaidOnceAndStaysTakenAfterARestart) {
  PlayerPrefs::SetInt("TotalEnemyDestroyed", 30);
  PlayerPrefs::SetInt("TotalStars", 100);
  Open();
  Click(std::string(kSixthTask) + "/Reward");
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 150);
  // 100 marks the task as taken, and the restart below relies on this stored value.
  EXPECT_EQ(PlayerPrefs::GetInt("TaskStatus_number06"), 100);
  EXPECT_EQ(LabelAt("Canvas/Menu/Stars"), "150") << "the menu shows the balance at once";
  EXPECT_TRUE(Shown(std::string(kSixthTask) + "/Done"));
  EXPECT_EQ(LabelAt(std::string(kSixthTask) + "/Progress"), "0 / 30");
  EXPECT_FALSE(Goal(kSixthTask).rewardButton->interactable);
  // A direct call bypasses the disabled button, so GetReward itself has to refuse a second
  // payment.
  Goal(kSixthTask).GetReward();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 150) << "a call by name pays nothing more";

  Reload();
  EXPECT_TRUE(Shown(std::string(kSixthTask) + "/Done"));
  EXPECT_FALSE(Goal(kSixthTask).IsReady);
  Goal(kSixthTask).GetReward();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 150);
}

TEST_F(TaskAchievmentTest, TheIconShowsWhileAnyRewardWaitsOnEitherTab) {
  PlayerPrefs::SetInt("TotalEnemyDestroyed", 100);
  // With 100 targets destroyed, tasks that count them would be ready too. Marking all ten as taken
  // leaves the achievement as what keeps the icon up.
  for (const char* task : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"})
    PlayerPrefs::SetInt(std::string("TaskStatus_number") + task, 100);
  PlayerPrefs::SetInt("TaskStatus_number03", 150);  // anything from 100 up is done
  Open();
  EXPECT_TRUE(Shown(kIcon)) << "the achievement waits on the hidden tab";
  EXPECT_TRUE(Goal(kFirstAchievement).IsReady);
  Click("Canvas/Tasks/AchievementsTab");
  EXPECT_FALSE(Shown("Canvas/Tasks/TaskList"));
  Click(std::string(kFirstAchievement) + "/Reward");
  // Achievements store their mark under a key prefix of their own, so achievement 01 and task 01
  // do not collide.
  EXPECT_EQ(PlayerPrefs::GetInt("AchievmentValue_number01"), 100);
  EXPECT_FALSE(Shown(kIcon)) << "the last waiting reward was taken";
}

// The manager checks every goal at once, on both tabs: each shows its own
// counter, and a goal of another settings record follows that record's key.
TEST_F(TaskAchievmentTest, GoalsCheckedTogetherEachFollowTheirOwnCounter) {
  // Each counter gets a different value, so a goal that read another goal's key would show the
  // wrong number.
  PlayerPrefs::SetInt("HitsCounter", 7);
  PlayerPrefs::SetInt("StarCollectInSession", 3);
  PlayerPrefs::SetInt("TotalEnemyDestroyed", 120);
  PlayerPrefs::SetInt("TotalBossDestroyed", 2);
  PlayerPrefs::SetInt("OtherHits", 12);
  Open();
  const std::string tasks = "Canvas/Tasks/TaskList/Content/Goal ";
  const std::string achievements = "Canvas/Tasks/AchievementList/Content/Goal ";
  EXPECT_EQ(LabelAt(tasks + "1/Progress"), "7 / 15");
  EXPECT_EQ(LabelAt(tasks + "2/Progress"), "3 / 5");
  EXPECT_EQ(LabelAt(tasks + "3/Progress"), "120 / 10");
  EXPECT_EQ(LabelAt(tasks + "10/Progress"), "2 / 3");
  EXPECT_EQ(LabelAt(achievements + "1/Progress"), "120 / 100");
  EXPECT_EQ(LabelAt(achievements + "5/Progress"), "2 / 5");

  GameData other;
  other.SetHitsCounter_("OtherHits");
  // Just this one goal gets the other record. Its key holds 12 while the shared hits counter holds
  // 7, so the label tells which record was used.
  Goal(tasks + "4").game_Data = &other;
  // Called by hand so that the manager checks the goals again after the swap. Task 4 then shows
  // 12, while task 1 and achievement 8 still show 7.
  engine.scenes().active().Find("Canvas/Tasks")->GetComponent<TaskAchievmentManager>()->Start();
  EXPECT_EQ(LabelAt(tasks + "1/Progress"), "7 / 15");
  EXPECT_EQ(LabelAt(tasks + "4/Progress"), "12 / 40");
  EXPECT_EQ(LabelAt(achievements + "8/Progress"), "7 / 150");
}

TEST_F(TaskAchievmentTest, EveryHitRefreshesTheIcon) {
  // Meets the target of 10 of the third task, so a reward is waiting from the start.
  PlayerPrefs::SetInt("TotalEnemyDestroyed", 10);
  Open();
  ASSERT_TRUE(Shown(kIcon));
  // Hidden by hand, so that it can come back only through a refresh. No frame runs between Hit and
  // the check, so the refresh must happen within that call.
  engine.scenes().active().Find(kIcon)->SetActive(false);
  control().Hit();
  EXPECT_TRUE(Shown(kIcon));
}

}  // namespace
}  // namespace spindrop::testing
