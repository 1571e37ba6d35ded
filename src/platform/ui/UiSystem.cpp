#include "platform/ui/UiSystem.h"

#include "platform/Engine.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace spindrop {

namespace {

// Scenes in draw order: the active scene, then the objects kept across loads.
template <class F>
void ForEachScene(F f) {
  SceneManager& scenes = Engine::Current().scenes();
  if (scenes.HasActive()) f(scenes.active());
  f(scenes.persistent());
}

}  // namespace

// Sorts the component by dynamic_cast once and keeps the answer in its drawKind_, so later walks
// compare an enum. Tap and Draw read drawKind_ directly, which works because both walkers call
// this before they visit a component.
Component::DrawKind UiSystem::KindOf(const Component& component) {
  if (component.drawKind_ == Component::DrawKind::Unknown) {
    if (dynamic_cast<const Image*>(&component))
      component.drawKind_ = Component::DrawKind::Image;
    else if (dynamic_cast<const Text*>(&component))
      component.drawKind_ = Component::DrawKind::Text;
    else if (dynamic_cast<const ScrollView*>(&component))
      component.drawKind_ = Component::DrawKind::Clip;
    else
      component.drawKind_ = Component::DrawKind::None;
  }
  return component.drawKind_;
}

// Pre-order, parents before children, later siblings over earlier ones.
// The scroll view's own images are its viewport; what lies below it is clipped.
template <class F>
void UiSystem::Walk(GameObject& object, F& visit, ScrollView* clip) {
  // An inactive object hides everything below it, whereas a disabled component is skipped alone.
  if (!object.activeSelf()) return;
  ScrollView* below = clip;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    const Component::DrawKind kind = KindOf(*component);
    if (kind == Component::DrawKind::Clip)
      below = static_cast<ScrollView*>(component.get());
    else if (kind != Component::DrawKind::None)
      visit(*component, clip);
  }
  for (const auto& child : object.children()) Walk(*child, visit, below);
}

// Walk's order reversed: children (last first) before the object's own
// components (last first), which lie under them.
template <class F>
bool UiSystem::WalkFrontToBack(GameObject& object, Vec2 point, F& found, ScrollView* clip) {
  if (!object.activeSelf()) return false;
  ScrollView* below = clip;
  const auto& components = object.components();
  for (const auto& component : components)
    if (component->enabled() && KindOf(*component) == Component::DrawKind::Clip)
      below = static_cast<ScrollView*>(component.get());
  const auto& children = object.children();
  if (below == clip || MayTakeTapUnder(object, *below, point))
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (WalkFrontToBack(**child, point, found, below)) return true;
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    if (!(*component)->enabled()) continue;
    const Component::DrawKind kind = KindOf(**component);
    if (kind != Component::DrawKind::Clip && kind != Component::DrawKind::None &&
        found(**component, clip))
      return true;
  }
  return false;
}

// A list slid off the canvas holds many controls, none of which a tap can reach.
bool UiSystem::MayTakeTapUnder(const GameObject& object, const ScrollView& view, Vec2 point) {
  if (view.ViewportContains(point)) return true;
  // Every scroll view in the scenes, those being destroyed too: they clip
  // until they are gone.
  bool nested = false;
  ComponentIndex::VisitInOrder(
      RegisteredOfKind(spindrop::KindOf<ScrollView>(), &IsOfKind<ScrollView>), [&](Component* c) {
        nested = &c->gameObject() != &object && c->gameObject().IsSelfOrUnder(object);
        return nested;
      });
  return nested;
}

UiSystem::TapTaker UiSystem::TopTapTakerAt(Vec2 canvasPoint) {
  TapTaker top;
  auto hit = [&](Component& c, ScrollView* clip) {
    if (c.drawKind_ != Component::DrawKind::Image) return false;
    const auto& image = static_cast<const Image&>(c);
    if (!image.raycastTarget || !image.Contains(canvasPoint) ||
        (clip && !clip->ViewportContains(canvasPoint)))
      return false;
    top = {&image, clip};
    return true;
  };
  // Front to back: the objects kept across loads lie over the active scene.
  SceneManager& scenes = Engine::Current().scenes();
  const auto search = [&](Scene& scene) {
    const auto& roots = scene.roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
      if (WalkFrontToBack(**root, canvasPoint, hit, nullptr)) return true;
    return false;
  };
  if (!search(scenes.persistent()) && scenes.HasActive()) search(scenes.active());
  return top;
}

Button* UiSystem::Tap(Vec2 canvasPoint) {
  const auto [top, topClip] = TopTapTakerAt(canvasPoint);
  if (!top) return nullptr;
  for (GameObject* o = &top->gameObject(); o; o = o->parent()) {
    auto* button = o->GetComponent<Button>();
    if (!button) continue;
    if (!topClip) {
      // Noted before its operations run: one of them may hand the focus on.
      tapped_ = button;
      if (button->Click()) return button;
      tapped_ = nullptr;
      return nullptr;
    }
    topClip->HoldTap(*button);
    return nullptr;
  }
  return nullptr;
}

Button* UiSystem::TakeTapped() {
  Button* tapped = tapped_.get();
  tapped_ = nullptr;
  return tapped;
}

void UiSystem::Draw(RenderBackend& backend) {
  backend.BeginFrame();
  ScrollView* current = nullptr;
  auto draw = [&](Component& c, ScrollView* clip) {
    // The clip is sent when it changes, so a run of components under one view costs a single call.
    if (clip != current) {
      current = clip;
      if (clip)
        backend.SetClip(clip->ViewportCentre(), clip->ViewportSize());
      else
        backend.ClearClip();
    }
    if (c.drawKind_ == Component::DrawKind::Image)
      backend.DrawImage(static_cast<const Image&>(c));
    else
      backend.DrawText(static_cast<const Text&>(c));
  };
  ForEachScene([&](Scene& scene) {
    for (const auto& root : scene.roots()) Walk(*root, draw, nullptr);
  });
  if (current) backend.ClearClip();
  backend.EndFrame();
}

}  // namespace spindrop
