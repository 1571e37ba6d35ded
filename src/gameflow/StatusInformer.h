#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// A passing status line: its animation ends by removing it.
class StatusInformer : public ComponentOf<StatusInformer> {
 public:
  void DeclareOperations(OperationList& ops) const override;

  // Removes its own object.
  void Destroy();
};

}  // namespace spindrop
