#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Ref.h"

namespace spindrop {

// A control: a tap on its object's image calls its bound operations in order.
// Bindings name operations of components, as the component declared them.
class Button : public ComponentOf<Button> {
 public:
  struct Binding {
    Ref<Component> target;
    std::string operation;
    std::vector<Value> args;
  };

  bool interactable = true;
  std::vector<Binding> onClick;

  // Binds an operation; throws std::invalid_argument when the target has no
  // operation of that name or the arguments do not fit it.
  void Bind(Component& target, std::string operation, std::vector<Value> args = {});
  // Presses the button as a tap would: nothing when hidden or not interactable.
  // Returns whether it was pressed.
  bool Click();
};

}  // namespace spindrop
