#pragma once

#include <cstdint>

namespace spindrop {

class GameObject;

// Tells what changed an object's placement since it was last looked at, from
// the change stamps of its transform and its ancestors' up to a given ancestor
// (not included) or to the root. A look costs a walk up the tree reading one
// stamp or three per level, and no copy of any placement is kept.
class PlacementWatch {
 public:
  enum class Change { None, Moved, Reparented };
  // For a move: the object nearest to this one, up the chain, whose own
  // placement changed (everything below it kept its place relative to it),
  // and whether any scale changed.
  struct Difference {
    Change change = Change::None;
    const GameObject* mover = nullptr;
    bool scaled = false;
  };

  // `top` is the ancestor (or the object itself) the look stops below, null
  // for the root. Until the first Take everything reads as a new parent.
  Difference Compare(const GameObject& object, const GameObject* top = nullptr) const;
  // Every change up to now has been seen.
  void Take();
  // Forgets what was seen, so that the next comparison reports a new parent.
  void Clear() { taken_ = false; }

 private:
  std::uint64_t seen_ = 0;
  bool taken_ = false;
};

}  // namespace spindrop
