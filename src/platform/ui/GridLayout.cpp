/*
 * Sets active children on a grid each frame, counting only those, so hiding one closes the gap;
 * Height counts rows alike.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace spindrop {

void GridLayout::Update() { Arrange(); }

void GridLayout::Arrange() {
  const int perRow = std::max(columns, 1);
  const Vec2 step = cellSize + spacing;
  int index = 0;
  // Every frame: the children straight from the tree, no index checks.
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    const int column = index % perRow, row = index / perRow;
    // Three columns with a step of 110 lie at x = -110, 0 and 110. The y is the cell's centre,
    // half a cell below the padding.
    child->transform().SetLocalPosition(
        {(static_cast<float>(column) - (perRow - 1) * 0.5f) * step.x,
         -(padding + cellSize.y * 0.5f + static_cast<float>(row) * step.y)});
    ++index;
  }
}

float GridLayout::Height() const {
  const int perRow = std::max(columns, 1);
  // Rounds up: 7 children in 3 columns need 3 rows.
  const int rows = (ActiveChildren() + perRow - 1) / perRow;
  // Without this, no rows would subtract one spacing.
  if (rows == 0) return 2.0f * padding;
  return 2.0f * padding + static_cast<float>(rows) * cellSize.y +
         static_cast<float>(rows - 1) * spacing.y;
}

int GridLayout::ActiveChildren() const {
  int count = 0;
  for (const auto& child : gameObject().children())
    if (child->activeSelf()) ++count;
  return count;
}

}  // namespace spindrop
