#pragma once

#include <array>

#include "platform/Vec2.h"

namespace spindrop {

class GameObject;

// The local placements of an object and its ancestors as last seen. Comparing
// costs a walk up the tree and no trigonometry, so the world can tell every
// step, cheaply, which objects moved and which changed parents.
class PlacementSnapshot {
 public:
  enum class Change { None, Moved, Reparented };

  Change Compare(const GameObject& object) const;
  void Take(const GameObject& object);
  // Forgets what was seen, so that the next comparison reports a new parent.
  void Clear() { depth_ = 0; }
  // Whether the object was the snapshot's object or one of its ancestors.
  bool Contains(const GameObject& object) const;

 private:
  struct Level {
    const GameObject* object = nullptr;
    Vec2 position;
    float rotation = 0.0f;
    float scale = 1.0f;
  };
  // Deeper trees are followed only this far; above it every comparison reports
  // a new parent, which is slower but still right.
  static constexpr int kMaxLevels = 16;

  std::array<Level, kMaxLevels> levels_;
  int depth_ = 0;  // 0: nothing taken yet
  bool truncated_ = false;
};

}  // namespace spindrop
