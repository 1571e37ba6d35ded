/*
 * Keeps two positions for a list: the target it should reach and the scroll it stands at now. Each
 * update takes in the wheel, then the drag, then a change of keyboard focus, lets the scroll close
 * in on the target unless a drag is on, and last writes the result to the content's transform.
 * Wheel and focus move only the target, while a drag and a direct jump set both at once. A tap
 * handed over by the interface waits here until the drag ends.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyboardFocus.h"

namespace spindrop {

namespace {
// A control brought into sight stands this far inside the viewport's edge.
constexpr float kShowMargin = 20.0f;
}  // namespace

void ScrollView::Awake() { viewport_ = GetComponent<Image>(); }

void ScrollView::Start() { focus_ = FindObjectOfType<KeyboardFocus>(); }

void ScrollView::Update() {
  TakeWheel();
  TakeDrag();
  FollowFocus();
  if (!dragging_ && scroll_ != target_) {
    // Wheel and focus scrolls glide; a drag follows the pointer exactly.
    const float share = std::min(1.0f, Time::unscaledDeltaTime() * easePerSecond);
    // At the default rate a frame of 1/60 s covers 14/60 of the gap, so 160 units shrink to about
    // 123. The cap at 1 keeps a long frame from overshooting.
    scroll_ += (target_ - scroll_) * share;
    if (std::abs(target_ - scroll_) < 0.5f) scroll_ = target_;
  }
  Place();
}

float ScrollView::ContentHeight() const {
  if (content)
    if (const auto* grid = content->GetComponent<GridLayout>()) return grid->Height();
  return contentHeight;
}

// Never below zero, even when the content is shorter than the viewport, so the clamps to this
// range stay valid.
float ScrollView::MaxScroll() const { return std::max(0.0f, ContentHeight() - ViewportSize().y); }

void ScrollView::ScrollTo(float position) {
  scroll_ = target_ = std::clamp(position, 0.0f, MaxScroll());
  Place();
}

void ScrollView::ShowObject(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  const float half = image ? image->size.y * 0.5f * object.transform().lossyScale() : 0.0f;
  const float y = object.transform().position().y;
  // The item's place as it will stand once the list reaches its target.
  const float settled = y + (target_ - scroll_);
  const float top = ViewportCentre().y + ViewportSize().y * 0.5f - kShowMargin;
  const float bottom = ViewportCentre().y - ViewportSize().y * 0.5f + kShowMargin;
  // With edges at 380 and -380, an item settling at -450 with half height 50 ends at -500, so the
  // target grows by 120. An item too tall to fit at both ends is lined up by its top.
  if (settled + half > top)
    target_ -= settled + half - top;
  else if (settled - half < bottom)
    target_ += bottom - (settled - half);
  target_ = std::clamp(target_, 0.0f, MaxScroll());
}

bool ScrollView::ViewportContains(Vec2 canvasPoint) const {
  return viewport_ && viewport_->Contains(canvasPoint);
}

Vec2 ScrollView::ViewportCentre() const { return transform().position(); }

Vec2 ScrollView::ViewportSize() const {
  return viewport_ ? viewport_->size * transform().lossyScale() : Vec2{};
}

void ScrollView::HoldTap(Button& button) { heldTap_ = &button; }

void ScrollView::TakeWheel() {
  for (const InputState::Wheel& wheel : Input::wheels())
    if (ViewportContains(wheel.at))
      target_ = std::clamp(target_ - wheel.notches * wheelStep, 0.0f, MaxScroll());
}

// A press in the viewport starts a drag; moving the pointer past the
// threshold makes it a drag rather than a tap on the control under it.
void ScrollView::TakeDrag() {
  for (const Vec2 tap : Input::taps())
    if (ViewportContains(tap)) {
      dragging_ = true;
      dragged_ = 0.0f;
    }
  if (!dragging_) {
    // Without a drag no release will come for this tap; kept, it would be pressed at the end of a
    // later one.
    if (heldTap_) heldTap_ = nullptr;
    return;
  }
  const Vec2 delta = Input::pointerDelta();
  // Travel adds up and is not distance from the start: 15 units out and 15 back make 30, past the
  // default threshold of 24.
  dragged_ += std::abs(delta.y) + std::abs(delta.x);
  if (dragged_ > dragThreshold) heldTap_ = nullptr;
  scroll_ = target_ = std::clamp(scroll_ + delta.y, 0.0f, MaxScroll());
  if (Input::pointerReleased() || !Input::pointerHeld()) {
    dragging_ = false;
    if (Button* held = heldTap_.get()) {
      heldTap_ = nullptr;
      held->Click();
    }
  }
}

void ScrollView::FollowFocus() {
  Button* focused = focus_ ? focus_->focused() : nullptr;
  // Acts only when the focus changes, so the user can scroll away from a focused control without
  // being pulled back.
  if (focused == followed_.get()) return;
  followed_ = focused;
  if (focused && content && focused->gameObject().IsSelfOrUnder(*content))
    ShowObject(focused->gameObject());
}

void ScrollView::Place() {
  GameObject* list = content.get();
  if (!list) return;
  const Image* viewport = viewport_.get();
  const float top = viewport ? viewport->size.y * 0.5f : 0.0f;
  Transform& placement = list->transform();
  placement.SetLocalPosition({placement.localPosition().x, top + scroll_});
}

}  // namespace spindrop
