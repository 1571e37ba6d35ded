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
  component.typeSlot_ = -1;
}

void ComponentIndex::RemoveUnregistered(const List& gone) {
  // A component is in its class's list while it has a slot. Those that go
  // are taken out by class, in the lists' own order (creation order): one
  // pass over the tail of each list from the oldest one gone, comparing
  // addresses only. What goes is mostly young, so the tails are short.
  std::vector<Component*>& leaving = leaving_;
  leaving.clear();
  for (Component* c : gone)
    if (!c->registered_ && c->typeSlot_ >= 0) leaving.push_back(c);
  std::sort(leaving.begin(), leaving.end(), [](const Component* a, const Component* b) {
    return a->typeSlot_ != b->typeSlot_ ? a->typeSlot_ < b->typeSlot_
                                        : a->registerOrder_ < b->registerOrder_;
  });
  leaving.erase(std::unique(leaving.begin(), leaving.end()), leaving.end());
  for (auto first = leaving.begin(); first != leaving.end();) {
    const int slot = (*first)->typeSlot_;
    const auto last = std::find_if(first, leaving.end(),
                                   [slot](const Component* c) { return c->typeSlot_ != slot; });
    RemoveFrom(bySlot_[static_cast<std::size_t>(slot)]->members, first, last);
    for (auto it = first; it != last; ++it) (*it)->typeSlot_ = -1;
    first = last;
  }
}

void ComponentIndex::RemoveFrom(List& members, List::const_iterator first,
                                List::const_iterator last) {
  const std::uint64_t oldest = (*first)->registerOrder_;
  auto out = std::lower_bound(
      members.begin(), members.end(), oldest,
      [](const Component* c, std::uint64_t order) { return c->registerOrder_ < order; });
  auto in = out;
  for (; first != last && in != members.end(); ++in) {
    if (*in == *first)
      ++first;
    else
      *out++ = *in;
  }
  members.erase(std::move(in, members.end(), out), members.end());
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
