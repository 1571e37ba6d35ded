#include "platform/physics/PlacementSnapshot.h"

#include "platform/GameObject.h"

namespace spindrop {

PlacementSnapshot::Change PlacementSnapshot::Compare(const GameObject& object) const {
  if (depth_ == 0 || truncated_) return Change::Reparented;
  Change change = Change::None;
  int i = 0;
  for (const GameObject* o = &object; o; o = o->parent(), ++i) {
    if (i == depth_ || levels_[i].object != o) return Change::Reparented;
    const Transform& t = o->transform();
    const Level& seen = levels_[i];
    if (t.localPosition() != seen.position || t.localRotation() != seen.rotation ||
        t.localScale() != seen.scale)
      change = Change::Moved;
  }
  return i == depth_ ? change : Change::Reparented;
}

void PlacementSnapshot::Take(const GameObject& object) {
  depth_ = 0;
  truncated_ = false;
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (depth_ == kMaxLevels) {
      truncated_ = true;
      return;
    }
    const Transform& t = o->transform();
    levels_[depth_++] = {o, t.localPosition(), t.localRotation(), t.localScale()};
  }
}

bool PlacementSnapshot::Contains(const GameObject& object) const {
  if (depth_ == 0 || truncated_) return true;
  for (int i = 0; i < depth_; ++i)
    if (levels_[i].object == &object) return true;
  return false;
}

}  // namespace spindrop
