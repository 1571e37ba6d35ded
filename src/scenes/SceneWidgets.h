#pragma once

#include <string>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Operations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {

class Component;
class GameObject;
class Scene;

// Small builders for the interface objects of the scenes: a picture, a label,
// a button with its caption and its bound operations.
class KeyboardFocus;

namespace widgets {

struct Bound {
  Component* target;
  std::string operation;
  std::vector<Value> args = {};
};

GameObject& Group(Scene& scene, GameObject& parent, const std::string& name, Vec2 position = {});
Image& Picture(Scene& scene, GameObject& parent, const std::string& name, const std::string& sprite,
               Vec2 position, Vec2 size, Color color = Color::White());
Text& Label(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
            Vec2 position, float fontSize, Vec2 size = {800.0f, 90.0f});
Button& MakeButton(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& caption, Vec2 position, Vec2 size,
                   const std::vector<Bound>& bindings);
// A full-screen panel whose backdrop takes the taps that would reach the play
// field below it, with a framed area for its content. Hidden when built.
inline constexpr Vec2 kPanelFrameSize{920.0f, 1180.0f};
inline constexpr Vec2 kPanelFrameCentre{0.0f, 40.0f};
GameObject& Panel(Scene& scene, GameObject& parent, const std::string& name, Color backdrop,
                  Vec2 frameSize = kPanelFrameSize, Vec2 frameCentre = kPanelFrameCentre);

// Keyboard navigation for the scene, with its focus ring drawn over the
// canvas (make it after everything else under the canvas).
KeyboardFocus& Keyboard(Scene& scene, GameObject& canvas);

}  // namespace widgets
}  // namespace spindrop
