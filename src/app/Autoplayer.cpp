#include "app/Autoplayer.h"

#include <string_view>

#include "gameflow/GameControl.h"
#include "minishooter/MiniShooterControls.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {

// A point of the play field clear of the score line and the pause button.
constexpr Vec2 kFieldTap{0.0f, -250.0f};
// Frames a new scene is looked at before its menu is pressed, as a person would.
constexpr int kSettleFrames = 15;

bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

// Presses a control of the open scene as a tap on it would.
bool Press(std::string_view path) {
  GameObject* object = SceneManager::GetActiveScene().Find(path);
  Button* button = object ? object->GetComponent<Button>() : nullptr;
  return button && button->Click();
}

}  // namespace

void Autoplayer::BeforeFrame() {
  if (!Engine::HasCurrent() || !Engine::Current().scenes().HasActive()) return;
  FindControllers();
  if (miniShooterControls_) {
    miniShooter_.BeforeFrame(*miniShooterControls_);
    return;
  }
  if (!control_) return;
  if (++framesInScene_ < kSettleFrames) return;
  planner_.Observe();
  PlayMainScene(*control_);
}

void Autoplayer::FindControllers() {
  if (miniShooterControls_ || control_) return;
  miniShooterControls_ = FindObjectOfType<MiniShooterControls>();
  control_ = FindObjectOfType<GameControl>();
  launcher_ = FindObjectOfType<WeaponManager>();
  // A new scene: start watching afresh.
  framesInScene_ = 0;
  planner_ = ThrowPlanner();
}

void Autoplayer::PlayMainScene(GameControl& control) {
  if (Shown(control._losePanel)) {
    Press("Canvas/LosePanel/End");
    return;
  }
  if (Shown(control.afterBossScoreWindow_)) {
    Press("Canvas/AfterBossWindow/Collect");
    return;
  }
  if (Shown(control.comingSoonPanel_)) {
    Press("Canvas/ComingSoon/Ok");
    return;
  }
  if (Shown(control._pausePanel)) {
    Press("Canvas/PausePanel/Resume");
    return;
  }
  if (Shown(control._mainMenuElements) && !Shown(control._gamePlayElements)) {
    // The calendar that opens with the menu goes away in the same frame, so
    // the game starts when it always did.
    Press("Canvas/Menu/Calendar/Close");
    Press("Canvas/Menu/Play");
    return;
  }
  if (launcher_ && WantsToThrow(*launcher_)) Engine::Current().input().QueueTap(kFieldTap);
}

bool Autoplayer::WantsToThrow(const WeaponManager& launcher) {
  if (skill_.Perfect()) return planner_.ShouldThrow(launcher);
  NoteChance(launcher);
  if (Time::time() < reactionEnds_) return false;
  return planner_.ShouldThrow(launcher, slips_.timingErrorSeconds);
}

void Autoplayer::NoteChance(const WeaponManager& launcher) {
  if (launcher._weaponInScene == chanceWeapon_ && launcher.target_ == chanceTarget_) return;
  chanceWeapon_ = launcher._weaponInScene;
  chanceTarget_ = launcher.target_;
  slips_ = skill_.NextThrow();
  reactionEnds_ = Time::time() + slips_.reactionSeconds;
}

}  // namespace spindrop
