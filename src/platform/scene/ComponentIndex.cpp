#include "platform/scene/ComponentIndex.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace spindrop {

struct ComponentIndex::Entry {
  ComponentType* type;
  List members;
  std::vector<Leaving> leaving;  // what RemoveUnregistered takes out of members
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
  std::erase(bySlot_[slot]->members, &component);
  component.typeSlot_ = -1;
}

void ComponentIndex::RemoveUnregistered(const List& gone) {
  // A component is in its class's list while it has a slot. Those that go
  // are taken out class by class in the lists' own order (creation order,
  // which a tree's order mostly is already): one pass over the tail of each
  // list from the oldest one gone, comparing addresses only. What goes is
  // mostly young, so the tails are short.
  touched_.clear();
  for (Component* c : gone) {
    if (c->registered_ || c->typeSlot_ < 0) continue;
    Entry& entry = *bySlot_[static_cast<std::size_t>(c->typeSlot_)];
    if (entry.leaving.empty()) touched_.push_back(&entry);
    entry.leaving.push_back({c->registerOrder_, c});
    c->typeSlot_ = -1;  // a second mention of it is passed over
  }
  for (Entry* entry : touched_) {
    std::vector<Leaving>& leaving = entry->leaving;
    auto byAge = [](const Leaving& a, const Leaving& b) { return a.order < b.order; };
    if (!std::is_sorted(leaving.begin(), leaving.end(), byAge))
      std::sort(leaving.begin(), leaving.end(), byAge);
    RemoveFrom(entry->members, leaving);
    leaving.clear();
  }
}

void ComponentIndex::RemoveFrom(List& members, const std::vector<Leaving>& leaving) {
  auto out = std::lower_bound(
      members.begin(), members.end(), leaving.front().order,
      [](const Component* c, std::uint64_t order) { return c->registerOrder_ < order; });
  auto in = out;
  for (auto next = leaving.begin(); next != leaving.end() && in != members.end(); ++in) {
    if (*in == next->component)
      ++next;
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
