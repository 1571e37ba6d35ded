#pragma once

#include <cstdint>
#include <string>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {

class GameControl;
class GameData;
class TaskAchievmentManager;

// One task or achievement: follows a stored play counter toward its target,
// shows the progress as a bar and as "value / target", and pays its stars
// once, for good, when its reward button is pressed.
class TaskAchievment : public ComponentOf<TaskAchievment> {
 public:
  enum class TaskNumber : std::int32_t {
    number01 = 0,
    number02,
    number03,
    number04,
    number05,
    number06,
    number07,
    number08,
    number09,
    number10
  };
  enum class ActionType : std::int32_t {
    HitCounter = 0,
    StarCounter = 1,
    EnemyDestroyCounter = 2,
    BossDestroyCounter = 3,
    RecordTracker = 4
  };

  // "number01" ... "number10", as the stored keys spell them.
  static std::string NameOf(TaskNumber number);

  void Awake() override;
  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void IsActivedCheck();
  void ProgressCheck();
  void GetReward();

  // Fields in declared order: loaded or found at creation, or scene values.
  GameData* game_Data = nullptr;
  Ref<TaskAchievmentManager> achievmentManager_;
  Ref<GameObject> taskIsDoneObject;
  int taskRewardValue = 0;
  bool isTask = false;
  TaskNumber taskNumber = TaskNumber::number01;
  bool isAchievments = false;
  TaskNumber achievmentNumber = TaskNumber::number01;
  ActionType actionType = ActionType::HitCounter;
  bool IsActived = true;
  bool IsReady = false;
  Color buttonReadyColor_;
  Color buttonLockColor_;
  int progressValueNow = 0;
  int progressValueDesired = 1;
  Ref<Image> progressBar;
  Ref<Text> progressText;
  Ref<Text> taskRewardValueText;
  Ref<Button> rewardButton;
  Ref<GameControl> gameControl_;

 private:
  const GameData& Data() const;
  std::string TaskKey() const;
  std::string AchievmentKey() const;
  int CounterValue() const;
};

}  // namespace spindrop
