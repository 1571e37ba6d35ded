/*
 * Keeps an object's chain of local placements, nearest first, and later walks the live chain to
 * tell what differs. Take and Compare must be given the same top for the levels to line up. The
 * stored object pointers are only compared, never followed.
 */
#include "platform/physics/PlacementSnapshot.h"

#include "platform/GameObject.h"

namespace spindrop {

PlacementSnapshot::Difference PlacementSnapshot::Compare(const GameObject& object,
                                                         const GameObject* top) const {
  const Difference reparented{Change::Reparented};
  if (!taken_ || truncated_) return reparented;
  Difference difference;
  int i = 0;
  for (const GameObject* o = &object; o != top; o = o->parent(), ++i) {
    // The depth is tested before the level is read, since a full snapshot has 16 levels and i can
    // reach 16.
    if (!o || i == depth_ || levels_[i].object != o) return reparented;
    const Transform& t = o->transform();
    const Level& seen = levels_[i];
    const bool scaled = t.localScale() != seen.scale;
    if (!scaled && t.localPosition() == seen.position && t.localRotation() == seen.rotation)
      continue;
    if (difference.change == Change::None) difference = {Change::Moved, o};
    difference.scaled |= scaled;
  }
  // A chain that ended early lost an ancestor: 2 levels now against 3 taken reads as a new parent.
  return i == depth_ ? difference : reparented;
}

void PlacementSnapshot::Take(const GameObject& object, const GameObject* top) {
  depth_ = 0;
  taken_ = true;
  truncated_ = false;
  for (const GameObject* o = &object; o && o != top; o = o->parent()) {
    if (depth_ == kMaxLevels) {
      truncated_ = true;
      return;
    }
    const Transform& t = o->transform();
    levels_[depth_++] = {o, t.localPosition(), t.localRotation(), t.localScale()};
  }
}

bool PlacementSnapshot::Contains(const GameObject& object) const {
  if (!taken_ || depth_ == 0 || truncated_) return true;
  for (int i = 0; i < depth_; ++i)
    if (levels_[i].object == &object) return true;
  return false;
}

}  // namespace spindrop
