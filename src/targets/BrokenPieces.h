#pragma once

#include "platform/scene/Component.h"

namespace spindrop {
class GameObject;
}

namespace spindrop {

// The broken look of a target, made to be seen: the unit that shows it is
// destroyed at the end of that same frame, so once shown it moves out of the
// unit to the unit's parent, keeping its place on screen, lets its pieces fly,
// fades them out and then goes itself.
class BrokenPieces : public ComponentOf<BrokenPieces> {
 public:
  void OnEnable() override;
  void DeclareOperations(OperationList& ops) const override;

  // Removes the broken look with its pieces.
  void Vanish();

  // Scene values: how long the pieces take to fade out, and how long after it
  // was shown the broken look goes.
  float fadeSeconds = 0.8f;
  float lifetimeSeconds = 1.0f;

 private:
  // Turns its pieces to fly away from the point where the last weapon struck.
  void BurstFrom(GameObject& unit);
  // The weapons stuck in the target fly off with it, and its stars that were
  // not collected fly away to the star counter (a look only: they pay nothing).
  void ThrowOffWhatItHeld(GameObject& unit);

  bool released_ = false;
};

}  // namespace spindrop
