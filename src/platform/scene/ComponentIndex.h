#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/ComponentType.h"

namespace spindrop {

// The live components by class, each list in creation order, so that a find
// looks only at the components of the classes it asks for.
class ComponentIndex {
 public:
  using List = std::vector<Component*>;
  using Lists = std::vector<const List*>;

  ComponentIndex();
  ~ComponentIndex();
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;

  void Add(Component& component);
  void Remove(Component& component);
  // Takes out the components of `gone` that have left the register; the
  // others stay.
  void RemoveUnregistered(const List& gone);
  // Every component of the index, in creation order.
  List All() const;

  // The lists of every class whose components are of the kind (`test` tells,
  // once per class).
  const Lists& ListsOf(int kind, ComponentType::Test test);

  // Calls `visit` on the components of the lists in creation order, until it
  // returns true.
  template <class Visit>
  static void VisitInOrder(const Lists& lists, Visit&& visit);

 private:
  struct Entry;
  struct Kind;
  static std::uint64_t OrderOf(const Component& component);
  // A component RemoveUnregistered takes out, and its age.
  struct Leaving {
    std::uint64_t order;
    Component* component;
  };
  // Takes components of the list, in its order, out of it.
  static void RemoveFrom(List& members, const std::vector<Leaving>& leaving);

  std::vector<std::unique_ptr<Entry>> bySlot_;
  std::vector<Entry*> inOrder_;  // classes in the order their first component came
  std::vector<Kind> kinds_;
  std::uint64_t nextOrder_ = 0;
  // The classes RemoveUnregistered takes components from; kept for its room.
  std::vector<Entry*> touched_;
};

template <class Visit>
void ComponentIndex::VisitInOrder(const Lists& lists, Visit&& visit) {
  if (lists.size() == 1) {
    for (Component* c : *lists.front())
      if (visit(c)) return;
    return;
  }
  // Several classes (a base class asked for): merge their lists by age.
  std::vector<std::size_t> next(lists.size(), 0);
  for (;;) {
    Component* oldest = nullptr;
    std::size_t from = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
      if (next[i] >= lists[i]->size()) continue;
      Component* head = (*lists[i])[next[i]];
      if (!oldest || OrderOf(*head) < OrderOf(*oldest)) {
        oldest = head;
        from = i;
      }
    }
    if (!oldest) return;
    ++next[from];
    if (visit(oldest)) return;
  }
}

}  // namespace spindrop
