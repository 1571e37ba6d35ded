#pragma once

#include "platform/scene/Ref.h"
#include "ui/PauseShortcuts.h"

namespace spindrop {

class GameControl;

// The desktop keys of the main game: its controller's pause panel is the one
// Escape and a lost focus open. The controller's own pause panel closes as
// its resume does when the scene names no close control for it; the lose
// panel and the after-boss window have no close control and stay.
class KeyboardShortcuts : public ComponentOf<KeyboardShortcuts, PauseShortcuts> {
 public:
  void Start() override;

  // A game is in play: the play field shows and no lose, pause or after-boss
  // panel is open.
  bool InPlay() const override;

  // Scene values.
  Ref<GameControl> gameControl;  // found before the first frame when not set

 protected:
  bool PausePanelClosable() const override;
  void Pause() override;
  void Resume() override;
};

}  // namespace spindrop
