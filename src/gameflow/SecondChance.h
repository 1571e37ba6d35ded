#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class GameControl;

// The second-chance control of the lose panel. Continuing is paid through the
// controller (an advertisement or a key), so the control itself does nothing.
class SecondChance : public ComponentOf<SecondChance> {
 public:
  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void SecondChanceActivated();

  Ref<GameControl> _gameManager;  // found before the first frame
};

}  // namespace spindrop
