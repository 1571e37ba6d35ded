#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"

namespace spindrop {

namespace {

// Controls whose centres are less than this far apart in height share a row.
constexpr float kRowTolerance = 24.0f;

struct Control {
  Button* button;
  Vec2 centre;
  int drawIndex;  // among the controls, back to front
};

// What a walk of the scenes finds, back to front as they are drawn.
struct Scan {
  std::vector<const Image*> tapTakers;
  std::vector<Control> controls;
};

const Image* TapTakingImage(const Component& component) {
  const auto* image = dynamic_cast<const Image*>(&component);
  return image && image->enabled() && image->raycastTarget ? image : nullptr;
}

bool Known(const std::vector<Control>& controls, const Button* button) {
  return std::any_of(controls.begin(), controls.end(),
                     [&](const Control& control) { return control.button == button; });
}

// A tap on a picture goes to the nearest Button on it or above it; the first
// drawn picture of a control stands for it.
void Walk(GameObject& object, Scan& scan) {
  if (!object.activeSelf()) return;
  for (const auto& component : object.components()) {
    const Image* image = TapTakingImage(*component);
    if (!image) continue;
    scan.tapTakers.push_back(image);
    Button* button = object.GetComponentInParent<Button>();
    if (image->alpha() > 0.0f && button && button->enabled() && button->interactable &&
        !Known(scan.controls, button))
      scan.controls.push_back(
          {button, object.transform().position(), static_cast<int>(scan.controls.size())});
  }
  for (const auto& child : object.children()) Walk(*child, scan);
}

// Scenes in draw order, as the interface draws them: the active scene, then
// the objects kept across loads.
Scan ScanScenes() {
  Scan scan;
  SceneManager& scenes = Engine::Current().scenes();
  if (scenes.HasActive())
    for (const auto& root : scenes.active().roots()) Walk(*root, scan);
  for (const auto& root : scenes.persistent().roots()) Walk(*root, scan);
  return scan;
}

// A tap at the control's centre would reach it: the centre lies on the
// canvas (a window slid off it is closed), and the top-most tap-taking picture
// there leads to this control, not to a panel laid over it.
bool TapReaches(const Scan& scan, const Control& control) {
  const Vec2 half = Canvas::kReferenceSize * 0.5f;
  if (std::abs(control.centre.x) > half.x || std::abs(control.centre.y) > half.y) return false;
  for (auto image = scan.tapTakers.rbegin(); image != scan.tapTakers.rend(); ++image)
    if ((*image)->Contains(control.centre))
      return (*image)->gameObject().GetComponentInParent<Button>() == control.button;
  return false;
}

// Top to bottom, then left to right within each row.
void SortInReadingOrder(std::vector<Control>& controls) {
  std::stable_sort(controls.begin(), controls.end(),
                   [](const Control& a, const Control& b) { return a.centre.y > b.centre.y; });
  for (auto row = controls.begin(); row != controls.end();) {
    auto rowEnd = row + 1;
    while (rowEnd != controls.end() && row->centre.y - rowEnd->centre.y < kRowTolerance) ++rowEnd;
    std::stable_sort(row, rowEnd,
                     [](const Control& a, const Control& b) { return a.centre.x < b.centre.x; });
    row = rowEnd;
  }
}

std::vector<Control> ReachableControls() {
  Scan scan = ScanScenes();
  std::vector<Control> reachable;
  for (const Control& control : scan.controls)
    if (TapReaches(scan, control)) reachable.push_back(control);
  SortInReadingOrder(reachable);
  return reachable;
}

// The default control drawn last, so a panel's default wins over the one below.
Button* TopDefault(const std::vector<Control>& controls) {
  const Control* top = nullptr;
  for (const Control& control : controls)
    if (control.button->GetComponent<DefaultButton>() &&
        (!top || control.drawIndex > top->drawIndex))
      top = &control;
  return top ? top->button : nullptr;
}

}  // namespace

std::vector<Button*> KeyboardFocus::Reachable() {
  std::vector<Button*> buttons;
  for (const Control& control : ReachableControls()) buttons.push_back(control.button);
  return buttons;
}

void KeyboardFocus::Update() {
  if (focused_) DropUnreachable();
  if (Input::GetKeyDown(KeyCode::Tab) || Input::GetKeyDown(KeyCode::Down) ||
      Input::GetKeyDown(KeyCode::Right))
    Next();
  if (Input::GetKeyDown(KeyCode::Up) || Input::GetKeyDown(KeyCode::Left)) Previous();
  if (Input::GetKeyDown(KeyCode::Return)) Press();
}

void KeyboardFocus::Next() { Move(1); }

void KeyboardFocus::Previous() { Move(-1); }

void KeyboardFocus::Move(int step) {
  const std::vector<Button*> controls = Reachable();
  if (controls.empty()) {
    focused_ = nullptr;
    return;
  }
  const int count = static_cast<int>(controls.size());
  const auto at = std::find(controls.begin(), controls.end(), focused_.get());
  const int next = at == controls.end()
                       ? (step > 0 ? 0 : count - 1)
                       : (static_cast<int>(at - controls.begin()) + step + count) % count;
  focused_ = controls[next];
}

bool KeyboardFocus::Press() {
  const std::vector<Control> controls = ReachableControls();
  if (!Known(controls, focused_.get())) focused_ = nullptr;
  Button* pressed = focused_ ? focused_.get() : TopDefault(controls);
  return pressed && pressed->Click();
}

void KeyboardFocus::DropUnreachable() {
  if (!Known(ReachableControls(), focused_.get())) focused_ = nullptr;
}

}  // namespace spindrop
