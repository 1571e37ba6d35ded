#include "app/Autoplayer.h"

#include <string_view>

#include "gameflow/GameControl.h"
#include "minishooter/MiniShooterControls.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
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
  if (const auto* controls = FindObjectOfType<MiniShooterControls>()) {
    miniShooter_.BeforeFrame(*controls);
    return;
  }
  GameControl* control = FindObjectOfType<GameControl>();
  if (!control) return;
  if (control_ != control) {
    // A new scene (a restart reloads it): start watching afresh.
    control_ = control;
    framesInScene_ = 0;
    planner_ = ThrowPlanner();
  }
  if (++framesInScene_ < kSettleFrames) return;
  planner_.Observe();
  PlayMainScene(*control);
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
    Press("Canvas/Menu/Play");
    return;
  }
  const WeaponManager* launcher = FindObjectOfType<WeaponManager>();
  if (launcher && planner_.ShouldThrow(*launcher)) Engine::Current().input().QueueTap(kFieldTap);
}

}  // namespace spindrop
