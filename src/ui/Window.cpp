#include "ui/Window.h"

#include <cmath>

#include "platform/common/Log.h"
#include "platform/time/Tween.h"

namespace spindrop {

namespace {
// A finished slide lands within float rounding of its end, far below a pixel.
constexpr float kStandTolerance = 0.5f;
}  // namespace

void Window::Start() {
  Placement();
  if (isAwakeOpen_) OpenWindow();
}

void Window::DeclareOperations(OperationList& ops) const {
  ops.Add("OpenWindow", &Window::OpenWindow);
  ops.Add("CloseWindow", &Window::CloseWindow);
}

void Window::OpenWindow() {
  Debug::Log("Window Open");
  SlideTo(targetXPosition_);
}

void Window::CloseWindow() {
  Debug::Log("Window Close");
  SlideTo(startXPosition_);
}

bool Window::IsOpen() const {
  return std::abs(transform().localPosition().x - startXPosition_) > kStandTolerance;
}

// Another component may open the window before its own first frame, and a
// copy still points at the original's placement until it starts.
Transform& Window::Placement() {
  if (!transform_ || &transform_->gameObject() != &gameObject()) transform_ = &transform();
  return *transform_;
}

// A slide starts from wherever the window stands; a newer slide overrides an
// older one still running, since tweens apply in the order they were made.
void Window::SlideTo(float x) {
  Tweens::MoveX(Placement().gameObject(), x, moveDuration_, Space::Local).SetEase(Ease::InOutBack);
}

}  // namespace spindrop
