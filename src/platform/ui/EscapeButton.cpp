/*
 * Turns an Escape press into a Click on the object's Button, if it has one.
 */
#include "platform/ui/EscapeButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Input.h"

namespace spindrop {

void EscapeButton::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (Button* button = GetComponent<Button>()) button->Click();
}

}  // namespace spindrop
