#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

namespace spindrop {

// A notice that slides down, stays a moment and slides back up, announcing a
// new reward or a new weapon, or telling a message of two lines (a reminder,
// a link that could not open); and, once in each scene, that progress can no
// longer be saved (a full disk, a read-only data folder).
class InGameNotificationManager : public ComponentOf<InGameNotificationManager> {
 public:
  enum class NotificationType : std::int32_t { NewReward = 0, NewWeapon = 1 };

  void Start() override;
  void Update() override;
  void DeclareOperations(OperationList& ops) const override;

  void SetupNotification(NotificationType type);
  Routine ShowNotification();
  void CloseNotification();
  void ShowMessage(const std::string& title, const std::string& text);

  // Fields in declared order: scene values unless noted. Despite their names
  // the two positions are local Y values: the notice slides vertically.
  float startXPosition_ = 0.0f;
  float targetXPosition_ = 0.0f;
  float moveDuration_ = 0.0f;
  float messageWaitDuration_ = 0.0f;
  Transform* transform_ = nullptr;  // taken before the first frame
  Ref<AudioSource> sound_;
  Ref<GameObject> newRewardMessage_;
  Ref<GameObject> newWeaponMessage_;
  Ref<GameObject> saveFailedMessage_;  // shown only for a lost save
  Ref<GameObject> message_;
  Ref<Text> messageTitle_;
  Ref<Text> messageText_;

 private:
  // Controls and scripts pass the type by its value (0 or 1).
  void SetupNotificationByValue(int type);
  Transform& Placement();
  void SlideTo(float y);
  void ShowOnly(const Ref<GameObject>& message);

  bool saveFailureShown_ = false;
};

}  // namespace spindrop
