#include "platform/scene/ComponentIndex.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace spindrop {

struct ComponentIndex::Entry {
  ComponentType* type;
  List members;
};

// The lists found for one kind so far, and the classes not yet judged: those
// seen since the last find, and those whose question waits for a component.
struct ComponentIndex::Kind {
  Lists lists;
  std::size_t seen = 0;
  std::vector<Entry*> pending;
};

ComponentIndex::ComponentIndex() = default;
ComponentIndex::~ComponentIndex() = default;

std::uint64_t ComponentIndex::OrderOf(const Component& component) { return component.registerOrder_; }

void ComponentIndex::Add(Component& component) {
  ComponentType& type = component.Type();
  const auto slot = static_cast<std::size_t>(type.slot());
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
  std::erase(bySlot_[slot]->members, &component);
}

void ComponentIndex::RemoveUnregistered(const List& gone) {
  // Per class, only the tail from the oldest one gone is looked through: the
  // lists are in creation order, and what goes is mostly young.
  std::vector<std::pair<Entry*, std::uint64_t>>& touched = touched_;
  touched.clear();
  for (const Component* c : gone) {
    if (c->registered_ || c->typeSlot_ < 0) continue;
    Entry* entry = bySlot_[static_cast<std::size_t>(c->typeSlot_)].get();
    auto it = std::find_if(touched.begin(), touched.end(),
                           [entry](const auto& t) { return t.first == entry; });
    if (it == touched.end())
      touched.emplace_back(entry, c->registerOrder_);
    else
      it->second = std::min(it->second, c->registerOrder_);
  }
  for (const auto& [entry, oldest] : touched) {
    List& members = entry->members;
    const auto from = std::lower_bound(
        members.begin(), members.end(), oldest,
        [](const Component* c, std::uint64_t order) { return c->registerOrder_ < order; });
    members.erase(
        std::remove_if(from, members.end(), [](const Component* c) { return !c->registered_; }),
        members.end());
  }
}

ComponentIndex::List ComponentIndex::All() const {
  List all;
  for (const Entry* entry : inOrder_)
    all.insert(all.end(), entry->members.begin(), entry->members.end());
  std::sort(all.begin(), all.end(), [](const Component* a, const Component* b) {
    return a->registerOrder_ < b->registerOrder_;
  });
  return all;
}

const ComponentIndex::Lists& ComponentIndex::ListsOf(int kind, ComponentType::Test test) {
  const auto at = static_cast<std::size_t>(kind);
  if (at >= kinds_.size()) kinds_.resize(at + 1);
  Kind& found = kinds_[at];
  while (found.seen < inOrder_.size()) found.pending.push_back(inOrder_[found.seen++]);
  std::erase_if(found.pending, [&](Entry* entry) {
    const Component* sample = entry->members.empty() ? nullptr : entry->members.front();
    if (!sample && !entry->type->Knows(kind)) return false;
    if (entry->type->Is(kind, test, sample)) found.lists.push_back(&entry->members);
    return true;
  });
  return found.lists;
}

}  // namespace spindrop
