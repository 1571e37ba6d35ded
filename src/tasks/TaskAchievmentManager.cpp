#include "tasks/TaskAchievmentManager.h"

#include "tasks/TaskAchievment.h"
#include "ui/InGameNotificationManager.h"

namespace spindrop {

// Every panel is checked first, so that one on a hidden page of the window,
// which has not started yet, counts for the icon too.
void TaskAchievmentManager::Start() {
  inGameNotificationManager_ = FindObjectOfType<InGameNotificationManager>();
  for (const Ref<TaskAchievment>& element : rewardsElements_)
    if (element) element->ProgressCheck();
  ProgressCheck();
}

void TaskAchievmentManager::DeclareOperations(OperationList& ops) const {
  ops.Add("ProgressCheck", &TaskAchievmentManager::ProgressCheck);
}

// Hidden unless a panel is ready; with no panels the icon stays as it is.
void TaskAchievmentManager::ProgressCheck() {
  for (const Ref<TaskAchievment>& element : rewardsElements_)
    if (element && !element->IsReady) SetShown(notificationIcon_, false);
  for (const Ref<TaskAchievment>& element : rewardsElements_)
    if (element && element->IsReady) {
      SetShown(notificationIcon_, true);
      return;
    }
}

}  // namespace spindrop
