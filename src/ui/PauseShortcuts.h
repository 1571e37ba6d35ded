#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace spindrop {

// The desktop keys of a phone game, for any screen that plays and pauses.
// Escape closes the top-most open panel the way its own close control would,
// else closes the game's pause panel, else pauses a game in play; a window
// that loses the focus during play pauses the game, as a phone game sent to
// the background does. What playing and pausing mean is the screen's own.
class PauseShortcuts : public Component {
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

  // A game is in play: nothing stands in front of it.
  virtual bool InPlay() const = 0;

  std::vector<EscapePanel> panels;  // later entries lie above earlier ones

 protected:
  // The game's pause panel shows, and nothing that must stay stands over it.
  virtual bool PausePanelClosable() const = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;

 private:
  bool hadFocus_ = true;
};

}  // namespace spindrop
