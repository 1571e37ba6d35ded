#pragma once

#include <string>

#include "platform/common/Vec2.h"
#include "scenes/SceneWidgets.h"

namespace spindrop {
class Button;
class ButtonManager;
class GameObject;
class Scene;
class Text;
class Window;
}  // namespace spindrop

// The look the main scene's panels share: colours, button and frame sizes, and
// the titles and captions drawn on them.
namespace spindrop::main_scene {

inline constexpr Color kOffMark{0.95f, 0.2f, 0.25f, 0.9f};
inline constexpr Color kSelectedMark = widgets::kGold;
inline constexpr Vec2 kSmallButton{320.0f, 100.0f};
inline constexpr Vec2 kToolButton{270.0f, 90.0f};
inline constexpr Vec2 kSettingsFrame{960.0f, 1560.0f};
inline constexpr Vec2 kRewardFrame{920.0f, 840.0f};
// A question before something that cannot be undone.
inline constexpr Vec2 kConfirmFrame{920.0f, 820.0f};
inline constexpr float kConfirmTitleY = 290.0f;
inline constexpr Color kDangerColor{1.0f, 0.42f, 0.38f, 1.0f};
inline constexpr Vec2 kIcon{64.0f, 64.0f};

// A dialog over a panel and the control that closes it, which Escape presses.
struct EscapeDialog {
  GameObject* dialog;
  Button* cancel;
};

// A tall panel that stands right of the canvas and slides in over what it covers.
GameObject& SlidingPanel(Scene& scene, GameObject& parent, const std::string& name);
// The window that slides such a panel in from the right and out again.
Window& SlideInWindow(GameObject& panel);

// A count beside its icon: the number starts just right of the icon, in a box
// `width` wide; a number wider than that is made smaller to fit it.
struct IconCountStyle {
  const char* sprite;
  float iconSize;
  float fontSize;
  float width;
};
Text& IconCount(Scene& scene, GameObject& parent, const std::string& iconName,
                const std::string& countName, Vec2 iconAt, const IconCountStyle& style);

// A music or sound switch bound to the buttons' operation, with the mark that
// shows over it while its sound is off (returned).
GameObject& SoundSwitch(Scene& scene, GameObject& panel, ButtonManager& buttons, const char* name,
                        const char* caption, const char* operation, Vec2 position);

}  // namespace spindrop::main_scene
