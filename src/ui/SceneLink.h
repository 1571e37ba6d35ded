#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// A control's way into another scene of the game's list, by build index (the
// menu's mini shooter button opens the field with it), or out of the program.
class SceneLink : public ComponentOf<SceneLink> {
 public:
  void DeclareOperations(OperationList& ops) const override;

  // Loads the scene at the end of the frame; an index no scene has is logged
  // and changes nothing.
  void Open(int buildIndex);
  // Ends the program after this frame, as closing its window does.
  void Quit();
};

}  // namespace spindrop
