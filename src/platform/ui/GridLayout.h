#pragma once

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"

namespace spindrop {

// Lays the active children of its object out in rows of `columns` cells,
// left to right and top to bottom, hanging down from the object's origin
// (its top edge) and centred on it sideways.
class GridLayout : public ComponentOf<GridLayout> {
 public:
  void Update() override;

  // Places the children now; the layout also follows them every frame.
  void Arrange();
  // From the top edge to below the last row, padding included.
  float Height() const;

  int columns = 1;
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{0.0f, 0.0f};
  float padding = 0.0f;  // above the first row and below the last

 private:
  int ActiveChildren() const;
};

}  // namespace spindrop
