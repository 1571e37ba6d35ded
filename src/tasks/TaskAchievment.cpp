/*
 * Turns a stored play counter into a progress bar, a label and a reward button, and pays the
 * reward into the stored star total. ProgressCheck does the refreshing and sets IsReady; GetReward
 * runs it before paying, to test the claim, and again afterwards, to show the spent state. A mark
 * stored under the task or achievement key keeps a paid reward closed in later sessions.
 */
#include "tasks/TaskAchievment.h"

#include <algorithm>

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "gameflow/StoredKeys.h"
#include "platform/common/Log.h"
#include "platform/common/Saturating.h"
#include "platform/storage/PrefStore.h"
#include "tasks/TaskAchievmentManager.h"

namespace spindrop {

namespace {
// A done mark: the reward has been taken. Anything from it up counts.
constexpr int kDoneMark = 100;
}  // namespace

// The enum counts from 0 and the names from 1, padded to two digits: value 0 gives "number01",
// value 9 gives "number10". Saved marks are found by this spelling, so a change to it would orphan
// them.
std::string TaskAchievment::NameOf(TaskNumber number) {
  const int n = static_cast<int>(number) + 1;
  return std::string("number") + (n < 10 ? "0" : "") + std::to_string(n);
}

// The fallback lets the keys be built even before Awake has filled game_Data, as when the manager
// checks a panel that has not started.
const GameData& TaskAchievment::Data() const { return game_Data ? *game_Data : GameData::Shared(); }

std::string TaskAchievment::TaskKey() const { return Data().TaskStatus_() + NameOf(taskNumber); }

std::string TaskAchievment::AchievmentKey() const {
  return Data().AchievmentValue() + NameOf(achievmentNumber);
}

// The settings record is the game's one "Game Data".
void TaskAchievment::Awake() {
  if (!game_Data) game_Data = &GameData::Shared();
  gameControl_ = FindObjectOfType<GameControl>();
  achievmentManager_ = FindObjectOfType<TaskAchievmentManager>();
}

void TaskAchievment::Start() {
  if (taskRewardValueText) taskRewardValueText->text = std::to_string(taskRewardValue);
  ProgressCheck();
}

void TaskAchievment::DeclareOperations(OperationList& ops) const {
  ops.Add("IsActivedCheck", &TaskAchievment::IsActivedCheck);
  ops.Add("ProgressCheck", &TaskAchievment::ProgressCheck);
  ops.Add("GetReward", &TaskAchievment::GetReward);
}

// Only ever lowers IsActived; a missing mark leaves it as it was.
void TaskAchievment::IsActivedCheck() {
  if (isTask && PlayerPrefs::GetInt(TaskKey()) >= kDoneMark) IsActived = false;
  if (isAchievments && PlayerPrefs::GetInt(AchievmentKey()) >= kDoneMark) IsActived = false;
}

int TaskAchievment::CounterValue() const {
  switch (actionType) {
    case ActionType::HitCounter:
      return PlayerPrefs::GetInt(Data().HitsCounter_());
    case ActionType::StarCounter:
      return PlayerPrefs::GetInt(Data().StarCollectInSession());
    case ActionType::EnemyDestroyCounter:
      return PlayerPrefs::GetInt(stored_keys::kTotalEnemyDestroyed);
    case ActionType::BossDestroyCounter:
      return PlayerPrefs::GetInt(stored_keys::kTotalBossDestroyed);
    // Reads no stored counter, so the progress keeps the value it already has.
    case ActionType::RecordTracker:
      break;
  }
  return progressValueNow;
}

void TaskAchievment::ProgressCheck() {
  IsActivedCheck();
  if (IsActived)
    progressValueNow = CounterValue();
  else
    SetShown(taskIsDoneObject, true);
  if (progressText)
    progressText->text =
        std::to_string(progressValueNow) + " / " + std::to_string(progressValueDesired);
  // 15 of 20 fills 0.75 of the bar, and 25 of 20 is clamped to 1 below. A target of 0 or less
  // gives an empty bar instead of a division by zero, so such a panel is not ready.
  const float fill = progressValueDesired > 0 ? static_cast<float>(progressValueNow) /
                                                    static_cast<float>(progressValueDesired)
                                              : 0.0f;
  if (progressBar) progressBar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
  IsReady = (progressBar ? progressBar->fillAmount : std::clamp(fill, 0.0f, 1.0f)) >= 1.0f;
  if (!rewardButton) return;
  rewardButton->interactable = IsReady;
  if (Image* face = rewardButton->GetComponent<Image>())
    face->color = IsReady ? buttonReadyColor_ : buttonLockColor_;
}

void TaskAchievment::GetReward() {
  // The button can be pressed by name too: a reward not yet earned, or taken
  // already, pays nothing.
  ProgressCheck();
  if (!IsActived || !IsReady) {
    Debug::LogWarning("TaskAchievment: no reward ready on " + gameObject().name());
    return;
  }
  // Lowered before the closing ProgressCheck, which would otherwise read the counter again and
  // undo the zero set below.
  IsActived = false;
  if (isTask) {
    PlayerPrefs::SetInt(TaskKey(), kDoneMark);
    Debug::Log("Сохранение значения задачи в ключ: " + TaskKey());
  }
  if (isAchievments) {
    PlayerPrefs::SetInt(AchievmentKey(), kDoneMark);
    Debug::Log("Сохранение значения достижения в ключ: " + AchievmentKey());
  }
  progressValueNow = 0;
  SetShown(taskIsDoneObject, true);
  PlayerPrefs::SetInt(Data().GetTotalStars(),
                      SaturatingAdd(PlayerPrefs::GetInt(Data().GetTotalStars()), taskRewardValue));
  if (gameControl_) gameControl_->UpdateUI();
  ProgressCheck();
  // Comes last because the manager reads each panel's IsReady, which the call above has just
  // refreshed.
  if (achievmentManager_) achievmentManager_->ProgressCheck();
}

}  // namespace spindrop
