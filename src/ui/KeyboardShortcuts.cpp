#include "ui/KeyboardShortcuts.h"

#include "gameflow/GameControl.h"
#include "platform/services/Application.h"
#include "platform/ui/Input.h"
#include "ui/Window.h"

namespace spindrop {

namespace {

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

bool IsOpen(const Ref<GameObject>& panel) {
  if (!Shown(panel)) return false;
  const Window* window = panel->GetComponent<Window>();
  return !window || window->IsOpen();
}

}  // namespace

void KeyboardShortcuts::Start() {
  if (!gameControl) gameControl = FindObjectOfType<GameControl>();
  hadFocus_ = Application::isFocused();
}

void KeyboardShortcuts::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Escape();
  const bool focused = Application::isFocused();
  if (hadFocus_ && !focused && InPlay()) gameControl->PauseGame();
  hadFocus_ = focused;
}

// The controller's own pause panel closes as its resume does when the scene
// names no close control for it; the lose panel and the after-boss window
// have no close control and stay.
void KeyboardShortcuts::Escape() {
  for (auto entry = panels.rbegin(); entry != panels.rend(); ++entry) {
    if (!IsOpen(entry->panel)) continue;
    if (entry->closeControl) entry->closeControl->Click();
    return;
  }
  if (!gameControl) return;
  if (Shown(gameControl->_pausePanel) && !Shown(gameControl->_losePanel) &&
      !Shown(gameControl->afterBossScoreWindow_)) {
    gameControl->UnPauseGame();
    return;
  }
  if (InPlay()) gameControl->PauseGame();
}

bool KeyboardShortcuts::InPlay() const {
  return gameControl && Shown(gameControl->_gamePlayElements) && !Shown(gameControl->_losePanel) &&
         !Shown(gameControl->_pausePanel) && !Shown(gameControl->afterBossScoreWindow_);
}

}  // namespace spindrop
