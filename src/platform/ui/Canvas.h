#pragma once

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"

namespace spindrop {

// The root of what is drawn: a reference area of 1080 x 1920 canvas units,
// scaled and letterboxed into the window.
class Canvas : public ComponentOf<Canvas> {
 public:
  static constexpr Vec2 kReferenceSize{1080.0f, 1920.0f};
  int sortingOrder = 0;
};

}  // namespace spindrop
