#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace spindrop {

class GameControl;

// The desktop keys of a phone game. Escape closes the top-most open panel
// the way its own close control would, or pauses a game in play; a window
// that loses the focus during play pauses the game, as a phone game sent to
// the background does.
class KeyboardShortcuts : public ComponentOf<KeyboardShortcuts> {
 public:
  // A panel Escape knows: open while active (and, for a sliding Window on it,
  // while away from its closed position). Escape presses its close control;
  // a panel without one stays open and holds Escape while it is shown.
  struct EscapePanel {
    Ref<GameObject> panel;
    Ref<Button> closeControl;
  };

  void Start() override;
  void Update() override;

  // What the Escape key does now.
  void Escape();
  // A game is in play: the play field shows and no lose, pause or after-boss
  // panel is open.
  bool InPlay() const;

  // Scene values.
  Ref<GameControl> gameControl;     // found before the first frame when not set
  std::vector<EscapePanel> panels;  // later entries lie above earlier ones

 private:
  bool hadFocus_ = true;
};

}  // namespace spindrop
