#pragma once

#include <cstdint>

#include "platform/scene/GameObject.h"

namespace spindrop {

// Tells what changed an object's placement since it was last looked at, from
// the change stamps of its transform and its ancestors' up to a given ancestor
// (not included) or to the root. A look costs a walk up the tree reading one
// stamp or three per level, and no copy of any placement is kept.
class PlacementWatch {
 public:
  enum class Change : std::uint8_t { None, Moved, Reparented };
  // For a move: the object nearest to this one, up the chain, whose own
  // placement changed (everything below it kept its place relative to it),
  // and whether any scale changed. Small enough to come back in registers.
  struct Difference {
    Change change = Change::None;
    bool scaled = false;
    const GameObject* mover = nullptr;
  };

  // `top` is the ancestor (or the object itself) the look stops below, null
  // for the root. Until the first Take everything reads as a new parent.
  Difference Compare(const GameObject& object, const GameObject* top = nullptr) const {
    if (taken_ && (&object == top || SeenAll(object) || SeenOwnBelow(object, top))) return {};
    return CompareChain(object, top);
  }
  // Every change up to now has been seen.
  void Take() {
    seen_ = Transform::LatestStamp();
    taken_ = true;
  }
  // Forgets what was seen, so that the next comparison reports a new parent.
  void Clear() { taken_ = false; }

 private:
  // Nothing changed on the object's whole way up, as far as its transform
  // knows without a walk.
  bool SeenAll(const GameObject& object) const {
    return object.transform().KnownLatestStampUpTheTree() <= seen_;
  }
  // The object sits right below `top` and none of its own stamps is new: a
  // shape on a child of its body, whose placement went stale with the body's.
  bool SeenOwnBelow(const GameObject& object, const GameObject* top) const {
    if (object.parent() != top) return false;
    const Transform::Stamps& stamps = object.transform().stamps();
    return stamps.placed <= seen_ && stamps.scaled <= seen_ && stamps.reparented <= seen_;
  }
  Difference CompareChain(const GameObject& object, const GameObject* top) const;

  std::uint64_t seen_ = 0;
  bool taken_ = false;
};

}  // namespace spindrop
