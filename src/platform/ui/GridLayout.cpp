#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace spindrop {

// The lists sit in windows that stay up, slid off the canvas, while their
// contents rarely change: most frames find the layout as it was.
void GridLayout::Update() {
  if (LaidAsNow()) return;
  Arrange();
}

void GridLayout::Arrange() {
  const int perRow = std::max(columns, 1);
  const Vec2 step = cellSize + spacing;
  const float firstColumn = (perRow - 1) * 0.5f;
  const float firstRow = padding + cellSize.y * 0.5f;
  int column = 0, row = 0;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    child->transform().SetLocalPosition({(static_cast<float>(column) - firstColumn) * step.x,
                                         -(firstRow + static_cast<float>(row) * step.y)});
    if (++column == perRow) {
      column = 0;
      ++row;
    }
  }
  NoteLayout();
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

// Every way of showing or hiding an object moves the hierarchy's version;
// children made, freed or reordered show in the list of them.
bool GridLayout::LaidAsNow() const {
  const auto& children = gameObject().children();
  return laid_.hierarchyVersion == GameObject::HierarchyVersion() && laid_.columns == columns &&
         laid_.cellSize == cellSize && laid_.spacing == spacing && laid_.padding == padding &&
         std::equal(children.begin(), children.end(), laid_.children.begin(), laid_.children.end(),
                    [](const auto& child, const GameObject* seen) { return child.get() == seen; });
}

void GridLayout::NoteLayout() {
  laid_.columns = columns;
  laid_.cellSize = cellSize;
  laid_.spacing = spacing;
  laid_.padding = padding;
  laid_.hierarchyVersion = GameObject::HierarchyVersion();
  laid_.children.clear();
  for (const auto& child : gameObject().children()) laid_.children.push_back(child.get());
}

}  // namespace spindrop
