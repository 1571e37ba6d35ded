#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class InGameNotificationManager;
class TaskAchievment;

// Keeps the notification icon shown while any task or achievement has a
// reward waiting.
class TaskAchievmentManager : public ComponentOf<TaskAchievmentManager> {
 public:
  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void ProgressCheck();

  // Fields in declared order.
  std::vector<Ref<TaskAchievment>> rewardsElements_;             // scene value
  Ref<InGameNotificationManager> inGameNotificationManager_;  // found before the first frame
  Ref<GameObject> notificationIcon_;                             // scene value
};

}  // namespace spindrop
