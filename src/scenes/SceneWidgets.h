#pragma once

#include <string>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Operations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/TypeScale.h"

namespace spindrop {

class Component;
class GameObject;
class Scene;

class KeyboardFocus;
class ScreenFlash;

// Small builders for the interface objects of the scenes (a picture, a label,
// a button with its caption and its bound operations) and the one look every
// screen of the game shares: a night-blue backdrop under framed panels, bold
// titles, dimmed captions, orange buttons.
namespace widgets {

inline constexpr Color kBackdrop{0.05f, 0.04f, 0.12f, 0.72f};
inline constexpr Color kCaptionColor{0.85f, 0.88f, 1.0f, 0.75f};
// The bar along the top edge that holds a screen's score and its buttons.
inline constexpr Color kTopBandColor{0.06f, 0.05f, 0.14f, 1.0f};
inline constexpr Color kTopBandEdgeColor{0.55f, 0.6f, 1.0f, 0.35f};
// The line a target must not reach.
inline constexpr Color kBottomBandColor{0.9f, 0.2f, 0.25f, 0.35f};
// What stands out: a best score, the weapon in use, a countdown.
inline constexpr Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
inline constexpr Color kFailFlash{0.95f, 0.12f, 0.15f, 0.0f};  // its peak is ScreenFlash's
inline constexpr Vec2 kWideButton{560.0f, 140.0f};
// A square button in a corner of the top bar.
inline constexpr Vec2 kCornerButton{130.0f, 130.0f};
// What the one button and the keys do, under the play field.
inline constexpr const char* kControlsHint = "Tap or Space throws  -  Esc pauses";
// Panel titles sit just inside the top of the standard frame.
inline constexpr float kPanelTitleY = 515.0f;
// Short messages take a smaller frame, centred.
inline constexpr Vec2 kDialogFrame{920.0f, 720.0f};
inline constexpr float kDialogTitleY = 230.0f;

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
// A button with the back arrow on its face.
Button& BackButton(Scene& scene, GameObject& parent, Vec2 position, Vec2 size,
                   const std::vector<Bound>& bindings);
// A full-screen panel whose backdrop takes the taps that would reach the play
// field below it, with a framed area for its content. Hidden when built.
inline constexpr Vec2 kPanelFrameSize{920.0f, 1180.0f};
inline constexpr Vec2 kPanelFrameCentre{0.0f, 40.0f};
GameObject& Panel(Scene& scene, GameObject& parent, const std::string& name, Color backdrop,
                  Vec2 frameSize = kPanelFrameSize, Vec2 frameCentre = kPanelFrameCentre);

// The bar along the top edge of the canvas, `height` tall, with its lit edge.
void TopBand(Scene& scene, GameObject& parent, float height);
// A red veil over the whole canvas that flashes when something fails.
ScreenFlash& FailFlash(Scene& scene, GameObject& parent);

// A small, dimmed line that names what stands below it.
Text& Caption(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
              Vec2 position, Vec2 size = {400.0f, 56.0f});

Text& Title(Scene& scene, GameObject& parent, const std::string& text, float y = kPanelTitleY,
            float fontSize = type_scale::kTitle);

// Return presses this button while its panel shows.
void MarkDefault(Button& button);

// Keyboard navigation for the scene, with its focus ring drawn over the
// canvas (make it after everything else under the canvas).
KeyboardFocus& Keyboard(Scene& scene, GameObject& canvas);

}  // namespace widgets
}  // namespace spindrop
