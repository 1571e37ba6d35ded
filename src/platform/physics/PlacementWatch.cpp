#include "platform/physics/PlacementWatch.h"

#include "platform/scene/GameObject.h"

namespace spindrop {

PlacementWatch::Difference PlacementWatch::CompareChain(const GameObject& object,
                                                        const GameObject* top) const {
  const Difference reparented{Change::Reparented};
  if (!taken_) return reparented;
  Difference difference;
  for (const GameObject* o = &object; o != top; o = o->parent()) {
    if (!o) return reparented;  // `top` is no longer above the object
    const Transform& t = o->transform();
    if (t.KnownLatestStampUpTheTree() <= seen_) break;  // nothing changed from here up
    // The nearest mover is known, and nothing from here up changed size or parent.
    if (difference.change == Change::Moved && t.KnownLatestResizeStampUpTheTree() <= seen_) break;
    const Transform::Stamps& stamps = t.stamps();
    if (stamps.reparented > seen_) return reparented;
    const bool scaled = stamps.scaled > seen_;
    if (!scaled && stamps.placed <= seen_) continue;
    if (difference.change == Change::None) difference = {Change::Moved, false, o};
    difference.scaled |= scaled;
  }
  return difference;
}

}  // namespace spindrop
