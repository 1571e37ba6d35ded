/*
 * Keeps components grouped by class and caches, for each kind, which classes match. Add files a
 * component under its type's slot and stamps it with a rising number, by which VisitInOrder merges
 * several lists. ListsOf hands out pointers to the member lists themselves, so later additions and
 * removals show without a new search.
 */
#include "platform/scene/ComponentIndex.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace spindrop {

// Held by unique_ptr so its address survives growth of bySlot_; inOrder_ and the cached lists
// point into it.
struct ComponentIndex::Entry {
  ComponentType* type;
  List members;
};

// The lists found for one kind so far, and the classes not yet judged: those
// seen since the last find, and those whose question waits for a component.
struct ComponentIndex::Kind {
  Lists lists;
  // How many entries of inOrder_ have already been moved to pending.
  std::size_t seen = 0;
  std::vector<Entry*> pending;
};

ComponentIndex::ComponentIndex() = default;
ComponentIndex::~ComponentIndex() = default;

std::uint64_t ComponentIndex::OrderOf(const Component& component) { return component.registerOrder_; }

void ComponentIndex::Add(Component& component) {
  ComponentType& type = component.Type();
  const auto slot = static_cast<std::size_t>(type.slot());
  // Slots may arrive out of order: slot 5 in an empty index leaves 0 to 4 null.
  if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
  if (!bySlot_[slot]) {
    bySlot_[slot] = std::make_unique<Entry>(Entry{&type, {}});
    inOrder_.push_back(bySlot_[slot].get());
  }
  component.typeSlot_ = type.slot();
  component.registerOrder_ = nextOrder_++;
  bySlot_[slot]->members.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
  const auto slot = static_cast<std::size_t>(component.typeSlot_);
  if (component.typeSlot_ < 0 || slot >= bySlot_.size() || !bySlot_[slot]) return;
  // An emptied entry stays, since cached lists may still point to its members.
  std::erase(bySlot_[slot]->members, &component);
}

void ComponentIndex::RemoveDestroyed() {
  for (Entry* entry : inOrder_)
    std::erase_if(entry->members,
                  [](const Component* c) { return c->gameObject().IsDestroyed(); });
}

const ComponentIndex::Lists& ComponentIndex::ListsOf(int kind, ComponentType::Test test) {
  const auto at = static_cast<std::size_t>(kind);
  // Growing kinds_ invalidates references returned by earlier calls.
  if (at >= kinds_.size()) kinds_.resize(at + 1);
  Kind& found = kinds_[at];
  while (found.seen < inOrder_.size()) found.pending.push_back(inOrder_[found.seen++]);
  std::erase_if(found.pending, [&](Entry* entry) {
    const Component* sample = entry->members.empty() ? nullptr : entry->members.front();
    // Without a sample or a known answer the class stays pending; once judged, it leaves whether
    // it matched or not.
    if (!sample && !entry->type->Knows(kind)) return false;
    if (entry->type->Is(kind, test, sample)) found.lists.push_back(&entry->members);
    return true;
  });
  return found.lists;
}

}  // namespace spindrop
