#include "platform/ui/UiSystem.h"

#include "platform/Engine.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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

Component::DrawKind UiSystem::KindOf(const Component& component) {
  if (component.drawKind_ == Component::DrawKind::Unknown) {
    if (dynamic_cast<const Image*>(&component))
      component.drawKind_ = Component::DrawKind::Image;
    else if (dynamic_cast<const Text*>(&component))
      component.drawKind_ = Component::DrawKind::Text;
    else
      component.drawKind_ = Component::DrawKind::None;
  }
  return component.drawKind_;
}

// Pre-order, parents before children, later siblings over earlier ones.
template <class F>
void UiSystem::Walk(GameObject& object, F& visit) {
  if (!object.activeSelf()) return;
  for (const auto& component : object.components())
    if (component->enabled() && KindOf(*component) != Component::DrawKind::None)
      visit(*component);
  for (const auto& child : object.children()) Walk(*child, visit);
}

Button* UiSystem::Tap(Vec2 canvasPoint) {
  const Image* top = nullptr;
  auto hit = [&](Component& c) {
    if (c.drawKind_ != Component::DrawKind::Image) return;
    const auto& image = static_cast<const Image&>(c);
    if (image.raycastTarget && image.Contains(canvasPoint)) top = &image;
  };
  ForEachScene([&](Scene& scene) {
    for (const auto& root : scene.roots()) Walk(*root, hit);
  });
  if (!top) return nullptr;
  for (GameObject* o = &top->gameObject(); o; o = o->parent())
    if (auto* button = o->GetComponent<Button>()) return button->Click() ? button : nullptr;
  return nullptr;
}

void UiSystem::Draw(RenderBackend& backend) {
  backend.BeginFrame();
  auto draw = [&](Component& c) {
    if (c.drawKind_ == Component::DrawKind::Image)
      backend.DrawImage(static_cast<const Image&>(c));
    else
      backend.DrawText(static_cast<const Text&>(c));
  };
  ForEachScene([&](Scene& scene) {
    for (const auto& root : scene.roots()) Walk(*root, draw);
  });
  backend.EndFrame();
}

}  // namespace spindrop
