#pragma once

#include <cstdint>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"

namespace spindrop {

// Lays the active children of its object out in rows of `columns` cells,
// left to right and top to bottom, hanging down from the object's origin
// (its top edge) and centred on it sideways.
class GridLayout : public ComponentOf<GridLayout> {
 public:
  // Lays the children out again once the settings, the children or which of
  // them show have changed since the last layout.
  void Update() override;

  // Places the children now.
  void Arrange();
  // From the top edge to below the last row, padding included.
  float Height() const;

  int columns = 1;
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{0.0f, 0.0f};
  float padding = 0.0f;  // above the first row and below the last

 private:
  // What a layout followed: the settings, the children in their order, and
  // the hierarchy as it stood (a child shown or hidden changes it).
  struct Laid {
    int columns = 0;
    Vec2 cellSize, spacing;
    float padding = 0.0f;
    std::uint64_t hierarchyVersion = 0;
    std::vector<const GameObject*> children;
  };

  int ActiveChildren() const;
  bool LaidAsNow() const;
  void NoteLayout();

  Laid laid_;
};

}  // namespace spindrop
