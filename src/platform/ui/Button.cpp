#include "platform/ui/Button.h"

#include <stdexcept>

#include "platform/common/Log.h"

namespace spindrop {

namespace {

const Operation& OperationOf(const Component& target, const std::string& name) {
  const Operation* operation = target.Operations().Find(name);
  if (!operation)
    throw std::invalid_argument(target.TypeName() + " has no operation \"" + name + "\"");
  return *operation;
}

}  // namespace

void Button::Bind(Component& target, std::string operation, std::vector<Value> args) {
  CheckArguments(OperationOf(target, operation), args, target.TypeName());
  onClick.push_back({Ref<Component>(&target), std::move(operation), std::move(args)});
}

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  // A call may change the bindings (or hide the button): work from a copy.
  const std::vector<Binding> bindings = onClick;
  for (const Binding& binding : bindings) {
    Component* target = binding.target.get();
    if (!target) continue;
    const Operation* operation = nullptr;
    try {
      operation = &OperationOf(*target, binding.operation);
      CheckArguments(*operation, binding.args, target->TypeName());
    } catch (const std::invalid_argument& e) {
      // A binding made without Bind that does not fit: the others still run.
      Debug::LogError("Button \"" + gameObject().name() + "\": " + e.what());
      continue;
    }
    operation->call(*target, binding.args);
  }
  return true;
}

}  // namespace spindrop
