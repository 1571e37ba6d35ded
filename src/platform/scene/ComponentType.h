#pragma once

#include <type_traits>
#include <vector>

namespace spindrop {

class Component;

// What the engine knows of one component class, made once per class: its
// slot in the per-type register and, worked out once per pair, whether its
// components can be found as another class (a base of it, or itself). Finds
// and GetComponent ask this instead of casting every component they pass.
class ComponentType {
 public:
  // Whether a component is of a class; asked once per pair of classes.
  using Test = bool (*)(const Component&);

  ComponentType();
  ComponentType(const ComponentType&) = delete;
  ComponentType& operator=(const ComponentType&) = delete;

  // Dense and stable for the whole run: the register keeps a list per slot.
  int slot() const { return slot_; }
  // Whether this class is of the kind; `sample`, one of its components, is
  // tested the first time the question comes up (it may be null once Knows).
  bool Is(int kind, Test test, const Component* sample) {
    if (Knows(kind)) return is_[kind] == kYes;
    return Learn(kind, test, *sample);
  }
  bool Knows(int kind) const { return kind < static_cast<int>(is_.size()) && is_[kind] != kUnknown; }

  // A number for every class that finds ask for.
  static int NewKind();

 private:
  static constexpr signed char kUnknown = -1, kNo = 0, kYes = 1;
  // Once per pair of classes, so kept out of line: a question already
  // answered (every GetComponent asks them) then takes a few instructions.
  [[gnu::noinline]] bool Learn(int kind, Test test, const Component& sample);

  int slot_;
  std::vector<signed char> is_;
};

// The kind number of a class, and its test.
template <class T>
int KindOf() {
  static const int kind = ComponentType::NewKind();
  return kind;
}
template <class T>
bool IsOfKind(const Component& component) {
  if constexpr (std::is_same_v<T, Component>)
    return true;
  else
    return dynamic_cast<const T*>(&component) != nullptr;
}

// The component as a T, or null; defined with Component.
template <class T>
T* ComponentAs(Component* component);

}  // namespace spindrop
