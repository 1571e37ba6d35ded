#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace spindrop {

void GridLayout::Update() { Arrange(); }

void GridLayout::Arrange() {
  const int perRow = std::max(columns, 1);
  const Vec2 step = cellSize + spacing;
  const float firstColumn = (perRow - 1) * 0.5f;
  const float firstRow = padding + cellSize.y * 0.5f;
  int column = 0, row = 0;
  // Every frame: the children straight from the tree, no index checks and no
  // divisions.
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    child->transform().SetLocalPosition({(static_cast<float>(column) - firstColumn) * step.x,
                                         -(firstRow + static_cast<float>(row) * step.y)});
    if (++column == perRow) {
      column = 0;
      ++row;
    }
  }
}

float GridLayout::Height() const {
  const int perRow = std::max(columns, 1);
  const int rows = (ActiveChildren() + perRow - 1) / perRow;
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
