#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"

namespace spindrop {

namespace {

// Controls whose centres are less than this far apart in height share a row.
constexpr float kRowTolerance = 24.0f;

struct Control {
  Button* button;
  Vec2 centre;
  int drawIndex;             // among the controls, back to front
  const ScrollView* list;   // the scrolling list it sits in, if any
};

const Image* TapTakingImage(Component& component) {
  const Image* image = ComponentAs<Image>(&component);
  return image && image->enabled() && image->raycastTarget ? image : nullptr;
}

// The first drawn tap-taking picture, not fully transparent, that stands for
// the button, on its object or below it: a tap on a picture goes to the
// nearest Button on it or above it.
const Image* FirstFace(const GameObject& object, const Button& button) {
  if (!object.activeSelf()) return nullptr;
  for (const auto& component : object.components()) {
    const Image* image = TapTakingImage(*component);
    if (image && image->alpha() > 0.0f && object.GetComponentInParent<Button>() == &button)
      return image;
  }
  for (const auto& child : object.children())
    if (const Image* face = FirstFace(*child, button)) return face;
  return nullptr;
}

// What a control needs before the scenes can make it reachable.
bool MayBeReachable(const Button& button) {
  return button.enabled() && button.interactable && button.gameObject().activeInHierarchy() &&
         FirstFace(button.gameObject(), button);
}

bool Known(const std::vector<Control>& controls, const Button* button) {
  return std::any_of(controls.begin(), controls.end(),
                     [&](const Control& control) { return control.button == button; });
}

// The scrolling list whose viewport cuts what lies on the object: the last
// one on the nearest object above it that has one.
const ScrollView* ListAbove(const GameObject& object) {
  for (const GameObject* above = object.parent(); above; above = above->parent()) {
    const ScrollView* last = nullptr;
    for (const auto& component : above->components())
      if (const ScrollView* list = ComponentAs<ScrollView>(component.get());
          list && list->enabled())
        last = list;
    if (last) return last;
  }
  return nullptr;
}

// The first drawn picture of a control stands for it.
void Walk(GameObject& object, std::vector<Control>& controls, const ScrollView* clip) {
  if (!object.activeSelf()) return;
  const ScrollView* below = clip;
  for (const auto& component : object.components()) {
    if (const ScrollView* list = ComponentAs<ScrollView>(component.get()); list && list->enabled())
      below = list;
    const Image* image = TapTakingImage(*component);
    if (!image) continue;
    Button* button = object.GetComponentInParent<Button>();
    if (image->alpha() > 0.0f && button && button->enabled() && button->interactable &&
        !Known(controls, button))
      controls.push_back(
          {button, object.transform().position(), static_cast<int>(controls.size()), clip});
  }
  for (const auto& child : object.children()) Walk(*child, controls, below);
}

// The controls of the scenes in draw order, as the interface draws them: the
// active scene, then the objects kept across loads.
std::vector<Control> ScanScenes() {
  std::vector<Control> controls;
  SceneManager& scenes = Engine::Current().scenes();
  if (scenes.HasActive())
    for (const auto& root : scenes.active().roots()) Walk(*root, controls, nullptr);
  for (const auto& root : scenes.persistent().roots()) Walk(*root, controls, nullptr);
  return controls;
}

// The control the button stands for, as the scan of the scenes would find it,
// without the scan.
std::optional<Control> ControlOf(Button& button) {
  if (!button.enabled() || !button.interactable || !button.gameObject().activeInHierarchy())
    return std::nullopt;
  const Image* face = FirstFace(button.gameObject(), button);
  if (!face) return std::nullopt;
  return Control{&button, face->transform().position(), 0, ListAbove(face->gameObject())};
}

bool OnCanvas(Vec2 point) {
  const Vec2 half = Canvas::kReferenceSize * 0.5f;
  return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
}

const Image* TopAt(Vec2 point) { return UiSystem::TopTapTakerAt(point).image; }

// A tap at the control's centre would reach it: the centre lies on the
// canvas (a window slid off it is closed), and the top-most tap-taking picture
// there leads to this control, not to a panel laid over it. A control in a
// scrolling list counts while the list itself can be reached: the list
// scrolls to whichever of its controls has the focus.
bool TapReaches(const Control& control) {
  if (control.list) {
    const Vec2 centre = control.list->ViewportCentre();
    const Image* top = OnCanvas(centre) ? TopAt(centre) : nullptr;
    return top && top->gameObject().IsSelfOrUnder(control.list->gameObject());
  }
  if (!OnCanvas(control.centre)) return false;
  const Image* top = TopAt(control.centre);
  return top && top->gameObject().GetComponentInParent<Button>() == control.button;
}

// Top to bottom, then left to right within each row.
void SortRows(std::vector<Control>& controls) {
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

// Reading order, each scrolling list's controls kept together where the list
// stands, in their own reading order: the focus runs through a list before
// what lies below it, wherever the list is scrolled to.
void SortInReadingOrder(std::vector<Control>& controls) {
  std::vector<Control> placed;
  std::vector<std::vector<Control>> lists;
  for (const Control& control : controls) {
    if (!control.list) {
      placed.push_back(control);
      continue;
    }
    auto list = std::find_if(lists.begin(), lists.end(), [&](const std::vector<Control>& l) {
      return l.front().list == control.list;
    });
    if (list == lists.end())
      lists.push_back({control});
    else
      list->push_back(control);
  }
  // Each list stands in as one control at its viewport's top edge.
  for (std::vector<Control>& list : lists) {
    SortRows(list);
    const ScrollView& view = *list.front().list;
    Control standIn = list.front();
    standIn.centre = {view.ViewportCentre().x, view.ViewportCentre().y + view.ViewportSize().y * 0.5f};
    placed.push_back(standIn);
  }
  SortRows(placed);
  controls.clear();
  for (const Control& control : placed) {
    auto list = std::find_if(lists.begin(), lists.end(), [&](const std::vector<Control>& l) {
      return control.list && l.front().list == control.list;
    });
    if (list == lists.end())
      controls.push_back(control);
    else
      controls.insert(controls.end(), list->begin(), list->end());
  }
}

// Whether a tap could reach the button now; its place in the order aside,
// which needs every control found and sorted.
bool TapReachesButton(Button& button) {
  const std::optional<Control> control = ControlOf(button);
  return control && TapReaches(*control);
}

std::vector<Control> ReachableControls() {
  std::vector<Control> reachable;
  for (const Control& control : ScanScenes())
    if (TapReaches(control)) reachable.push_back(control);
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
  if (Button* tapped = Engine::Current().ui().TakeTapped())
    TakeTap(*tapped);
  else if (focused_)
    DropUnreachable();
  if (!focused_) ComeBack();
  const InputState& input = Engine::Current().input();
  if (input.GetKeyDown(KeyCode::Tab) || input.GetKeyDown(KeyCode::Down) ||
      input.GetKeyDown(KeyCode::Right))
    Next();
  if (input.GetKeyDown(KeyCode::Up) || input.GetKeyDown(KeyCode::Left)) Previous();
  if (input.GetKeyDown(KeyCode::Return)) Press();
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

void KeyboardFocus::Focus(Button& control) {
  // The tap that brought the control up may have covered the tapped button
  // already, so only its own state decides whether the focus comes back to it.
  if (Button* tapped = Engine::Current().ui().TakeTapped())
    focused_ = MayBeReachable(*tapped) ? tapped : nullptr;
  if (focused_ && focused_.get() != &control) dropped_.push_back(focused_);
  focused_ = &control;
}

// A button the focus cannot visit (a clear area laid over the others) takes
// the focus away, and is not one for it to come back to.
void KeyboardFocus::TakeTap(Button& tapped) {
  focused_ = TapReachesButton(tapped) ? &tapped : nullptr;
}

void KeyboardFocus::DropUnreachable() {
  if (TapReachesButton(*focused_)) return;
  dropped_.push_back(focused_);
  focused_ = nullptr;
}

// The latest control dropped that can be reached again takes the focus; the
// ones dropped after it (inside the window that closed) are forgotten.
void KeyboardFocus::ComeBack() {
  std::erase_if(dropped_, [](const Ref<Button>& button) { return !button; });
  for (auto at = dropped_.rbegin(); at != dropped_.rend(); ++at) {
    if (!TapReachesButton(**at)) continue;
    focused_ = *at;
    dropped_.erase(std::prev(at.base()), dropped_.end());
    return;
  }
}

}  // namespace spindrop
