#pragma once

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Button;
class GameObject;
class Image;
class RenderBackend;
class ScrollView;

// Routes taps to controls and walks the tree to draw it.
class UiSystem {
 public:
  // What takes a tap at a canvas point: the top-most (drawn last) enabled,
  // tap-taking image holding it, inside the viewport of the scroll view that
  // clips it, if one does.
  struct TapTaker {
    const Image* image = nullptr;
    ScrollView* clip = nullptr;
  };
  static TapTaker TopTapTakerAt(Vec2 canvasPoint);

  // A tap goes to the top-most tap-taking image under it (drawn last) and from
  // there to the nearest Button on it or above it. Returns the button pressed.
  // Under a scroll view only what shows in its viewport takes taps, and the
  // view presses the button once the pointer comes up without a drag.
  Button* Tap(Vec2 canvasPoint);
  // The last button a tap pressed, once: the keyboard focus moves to it.
  Button* TakeTapped();
  // Draws every active image and label of the scenes, in hierarchy order,
  // what lies under a scroll view cut to its viewport.
  void Draw(RenderBackend& backend);

 private:
  static Component::DrawKind KindOf(const Component& component);
  // Visits drawn components with the scroll view that clips them (or null).
  template <class F>
  static void Walk(GameObject& object, F& visit, ScrollView* clip);
  // The same components front to back, stopping at the first one `found`
  // accepts: the top-most. True when one was found. What a scroll view clips
  // is passed over when its viewport does not hold the tapped point.
  template <class F>
  static bool WalkFrontToBack(GameObject& object, Vec2 point, F& found, ScrollView* clip);
  // Whether something under the object, which holds the scroll view, may take
  // a tap at the point: inside the viewport, or under another scroll view.
  static bool MayTakeTapUnder(const GameObject& object, const ScrollView& view, Vec2 point);

  Ref<Button> tapped_;
};

}  // namespace spindrop
