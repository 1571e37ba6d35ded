#pragma once

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Button;
class Image;
class KeyboardFocus;

// A vertical list seen through a window: the object's own Image is the
// viewport, and what lies under the object is drawn and tapped only inside
// it. The content hangs from the viewport's top edge and scrolls with the
// mouse wheel, with a drag, and to keep the keyboard focus in sight. A tap on
// a control in the list presses it when the pointer comes up without having
// dragged, so starting a drag on a control does not press it.
class ScrollView : public ComponentOf<ScrollView> {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  // Where the list stands: 0 shows its top, MaxScroll() its bottom.
  float scroll() const { return scroll_; }
  float MaxScroll() const;
  // Moves at once, within the list's ends.
  void ScrollTo(float position);
  // Brings the object (under the content) fully into the viewport.
  void ShowObject(const GameObject& object);

  bool ViewportContains(Vec2 canvasPoint) const;
  // The viewport in canvas units: centre and size.
  Vec2 ViewportCentre() const;
  Vec2 ViewportSize() const;

  // The interface hands a tap on a control in the list here.
  void HoldTap(Button& button);

  // Scene values.
  Ref<GameObject> content;   // a child; its GridLayout, when it has one, gives its height
  float contentHeight = 0.0f;
  float wheelStep = 160.0f;  // canvas units a notch
  float dragThreshold = 24.0f;
  float easePerSecond = 14.0f;  // how fast a wheel or focus scroll closes in

 private:
  float ContentHeight() const;
  void TakeWheel();
  void TakeDrag();
  void FollowFocus();
  void Place();

  Ref<Image> viewport_;
  Ref<KeyboardFocus> focus_;
  Ref<Button> heldTap_;
  Ref<Button> followed_;
  bool dragging_ = false;
  float dragged_ = 0.0f;
  float scroll_ = 0.0f;
  float target_ = 0.0f;
};

}  // namespace spindrop
