#pragma once

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"

namespace spindrop {

class Button;
class GameObject;
class RenderBackend;

// Routes taps to controls and walks the tree to draw it.
class UiSystem {
 public:
  // A tap goes to the top-most tap-taking image under it (drawn last) and from
  // there to the nearest Button on it or above it. Returns the button pressed.
  Button* Tap(Vec2 canvasPoint);
  // Draws every active image and label of the scenes, in hierarchy order.
  void Draw(RenderBackend& backend);

 private:
  static Component::DrawKind KindOf(const Component& component);
  template <class F>
  static void Walk(GameObject& object, F& visit);
};

}  // namespace spindrop
