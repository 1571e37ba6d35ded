/*
 * Answers the base class's questions from which of the controller's panels are active, and hands
 * pausing and resuming to that controller. Both answers are false without a controller, so Pause()
 * and Resume() can use it unchecked: the base calls each only after the matching answer was true.
 */
#include "ui/KeyboardShortcuts.h"

#include "gameflow/GameControl.h"

namespace spindrop {

namespace {

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

void KeyboardShortcuts::Start() {
  if (!gameControl) gameControl = FindObjectOfType<GameControl>();
  // The base start still has to run, since it records the window's focus.
  PauseShortcuts::Start();
}

bool KeyboardShortcuts::InPlay() const {
  return gameControl && Shown(gameControl->_gamePlayElements) && !Shown(gameControl->_losePanel) &&
         !Shown(gameControl->_pausePanel) && !Shown(gameControl->afterBossScoreWindow_);
}

bool KeyboardShortcuts::PausePanelClosable() const {
  return gameControl && Shown(gameControl->_pausePanel) && !Shown(gameControl->_losePanel) &&
         !Shown(gameControl->afterBossScoreWindow_);
}

void KeyboardShortcuts::Pause() { gameControl->PauseGame(); }

void KeyboardShortcuts::Resume() { gameControl->UnPauseGame(); }

}  // namespace spindrop
