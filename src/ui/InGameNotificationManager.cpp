/*
 * An announcement first picks which one of four message objects is visible, then starts a routine
 * that slides the notice in, plays the sound, waits and slides it out. Update() watches the
 * preference store for a failed write and reports it through the same two steps. Scene controls
 * reach the notice through named operations, with the type given as a number.
 */
#include "ui/InGameNotificationManager.h"

#include <string>

#include "platform/common/Log.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/Tween.h"

namespace spindrop {

void InGameNotificationManager::Start() { Placement(); }

void InGameNotificationManager::Update() {
  // The failure text can stay set for many frames; the flag makes this component announce it once.
  if (saveFailureShown_ || PlayerPrefs::WriteFailure().empty()) return;
  saveFailureShown_ = true;
  ShowOnly(saveFailedMessage_);
  StartCoroutine(ShowNotification());
}

void InGameNotificationManager::ShowOnly(const Ref<GameObject>& message) {
  // The match is by address, so the argument has to be one of these four members; a copy of one
  // would hide all four.
  for (const Ref<GameObject>* each :
       {&newRewardMessage_, &newWeaponMessage_, &saveFailedMessage_, &message_})
    SetShown(*each, each == &message);
}

void InGameNotificationManager::DeclareOperations(OperationList& ops) const {
  ops.Add("SetupNotification", &InGameNotificationManager::SetupNotificationByValue);
  ops.Add("ShowNotification", &InGameNotificationManager::ShowNotification);
  ops.Add("CloseNotification", &InGameNotificationManager::CloseNotification);
}

void InGameNotificationManager::SetupNotification(NotificationType type) {
  // The message is chosen before the routine starts, so the notice already has its content when it
  // begins to move.
  ShowOnly(type == NotificationType::NewWeapon ? newWeaponMessage_ : newRewardMessage_);
  StartCoroutine(ShowNotification());
}

void InGameNotificationManager::ShowMessage(const std::string& title, const std::string& text) {
  if (messageTitle_) messageTitle_->text = title;
  if (messageText_) messageText_->text = text;
  ShowOnly(message_);
  StartCoroutine(ShowNotification());
}

void InGameNotificationManager::SetupNotificationByValue(int type) {
  // The number is checked before the cast, because SetupNotification() treats whatever is not
  // NewWeapon as a reward: a 2 would announce a reward.
  if (type != static_cast<int>(NotificationType::NewReward) &&
      type != static_cast<int>(NotificationType::NewWeapon)) {
    Debug::LogError("SetupNotification: unknown notification type " + std::to_string(type) +
                    " (0 NewReward, 1 NewWeapon)");
    return;
  }
  SetupNotification(static_cast<NotificationType>(type));
}

// The wait runs from the start of the slide-in, in game time: it stands still
// while the game is paused.
Routine InGameNotificationManager::ShowNotification() {
  SlideTo(targetXPosition_);
  if (sound_) sound_->Play();
  co_await WaitForSeconds{messageWaitDuration_};
  CloseNotification();
}

// When this is called before the wait ends, the routine still makes its own call later, towards
// the same resting position.
void InGameNotificationManager::CloseNotification() { SlideTo(startXPosition_); }

// SetupNotification may come before the notice's own first frame, and a copy
// still points at the original's placement until it starts.
Transform& InGameNotificationManager::Placement() {
  if (!transform_ || &transform_->gameObject() != &gameObject()) transform_ = &transform();
  return *transform_;
}

void InGameNotificationManager::SlideTo(float y) {
  Tweens::MoveY(Placement().gameObject(), y, moveDuration_, Space::Local).SetEase(Ease::InOutBack);
}

}  // namespace spindrop
