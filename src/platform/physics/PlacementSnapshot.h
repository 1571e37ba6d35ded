#pragma once

#include <array>

#include "platform/Vec2.h"

namespace spindrop {

class GameObject;

// The local placements of an object and its ancestors as last seen, up to a
// given ancestor (not included) or to the root. Comparing costs a walk up the
// tree and no trigonometry, so the world can tell every step, cheaply, which
// objects moved and which changed parents.
class PlacementSnapshot {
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

  // `top` is the ancestor (or the object itself) the snapshot stops below,
  // null for the root; a snapshot taken with another top reads as a new parent.
  Difference Compare(const GameObject& object, const GameObject* top = nullptr) const;
  void Take(const GameObject& object, const GameObject* top = nullptr);
  // Forgets what was seen, so that the next comparison reports a new parent.
  void Clear() { taken_ = false; }
  // Whether the object was the snapshot's object or one of its ancestors
  // below the top (true also when that is not known).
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
  int depth_ = 0;
  bool taken_ = false;
  bool truncated_ = false;
};

}  // namespace spindrop
