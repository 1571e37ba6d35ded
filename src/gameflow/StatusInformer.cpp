/*
 * Offers by name a Destroy operation that removes the object carrying this component.
 */
#include "gameflow/StatusInformer.h"

namespace spindrop {

void StatusInformer::DeclareOperations(OperationList& ops) const {
  ops.Add("Destroy", &StatusInformer::Destroy);
}

void StatusInformer::Destroy() { spindrop::Destroy(gameObject()); }

}  // namespace spindrop
