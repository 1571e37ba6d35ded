/*
 * Turns Escape and a lost window focus into pause and resume calls that a derived class defines.
 * One press does one thing: the top open panel takes it first, then the pause panel, then the game
 * in play.
 */
#include "ui/PauseShortcuts.h"

#include "platform/services/Application.h"
#include "platform/ui/Input.h"
#include "ui/Window.h"

namespace spindrop {

namespace {

bool IsOpen(const Ref<GameObject>& panel) {
  if (!panel || !panel->activeInHierarchy()) return false;
  const Window* window = panel->GetComponent<Window>();
  return !window || window->IsOpen();
}

}  // namespace

void PauseShortcuts::Start() { hadFocus_ = Application::isFocused(); }

void PauseShortcuts::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Escape();
  const bool focused = Application::isFocused();
  // Only the change from focused to unfocused counts, so a game that is unfocused for many frames
  // is paused once.
  if (hadFocus_ && !focused && InPlay()) Pause();
  hadFocus_ = focused;
}

void PauseShortcuts::Escape() {
  for (auto entry = panels.rbegin(); entry != panels.rend(); ++entry) {
    if (!IsOpen(entry->panel)) continue;
    if (entry->closeControl) entry->closeControl->Click();
    return;
  }
  if (PausePanelClosable()) {
    Resume();
    return;
  }
  if (InPlay()) Pause();
}

}  // namespace spindrop
