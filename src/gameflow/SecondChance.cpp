#include "gameflow/SecondChance.h"

#include "gameflow/GameControl.h"

namespace spindrop {

void SecondChance::Start() { _gameManager = FindObjectOfType<GameControl>(); }

void SecondChance::DeclareOperations(OperationList& ops) const {
  ops.Add("SecondChanceActivated", &SecondChance::SecondChanceActivated);
}

// The lose panel's continue controls call the controller directly.
void SecondChance::SecondChanceActivated() {}

}  // namespace spindrop
