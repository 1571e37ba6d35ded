/*
 * Supplies the building blocks that the main scene's panels have in common. A sliding panel takes
 * two calls on one object: SlidingPanel parks it at kSettingsClosedX, and SlideInWindow gives its
 * Window that same value as the start, so both must keep using one constant. The other two
 * functions add an icon with its number, or a switch with its off mark, and return the part that
 * changes later.
 */
#include "scenes/main/PanelStyle.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneWidgets.h"
#include "scenes/main/MainSceneValues.h"
#include "ui/ButtonManager.h"
#include "ui/Window.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {
constexpr float kIconGap = 16.0f;
// Wide enough for "\u266A MUSIC" at the caption's full size.
constexpr Vec2 kSwitchSize{370.0f, 130.0f};
}  // namespace

GameObject& SlidingPanel(Scene& scene, GameObject& parent, const std::string& name) {
  GameObject& panel = Panel(scene, parent, name, kBackdrop, kSettingsFrame, {});
  panel.transform().SetLocalPosition({kSettingsClosedX, 0.0f});
  // Stays active while closed; standing outside the canvas is what hides it.
  panel.SetActive(true);
  return panel;
}

Window& SlideInWindow(GameObject& panel) {
  Window& window = panel.AddComponent<Window>();
  window.startXPosition_ = kSettingsClosedX;
  window.targetXPosition_ = kSettingsOpenX;
  window.moveDuration_ = kSettingsSlideSeconds;
  return window;
}

Text& IconCount(Scene& scene, GameObject& parent, const std::string& iconName,
                const std::string& countName, Vec2 iconAt, const IconCountStyle& style) {
  Picture(scene, parent, iconName, style.sprite, iconAt, {style.iconSize, style.iconSize});
  // Positions are centres, so half of each width is added. The shop's 72-wide icon at x -90 puts
  // the left edge at -90 + 36 + 16 = -38, and its 220-wide box is then centred at 72.
  const float left = iconAt.x + style.iconSize * 0.5f + kIconGap;
  Text& count = Label(scene, parent, countName, "0", {left + style.width * 0.5f, iconAt.y},
                      style.fontSize, {style.width, style.fontSize * type_scale::kOneLineBox});
  count.align = Text::Align::Left;
  return count;
}

GameObject& SoundSwitch(Scene& scene, GameObject& panel, ButtonManager& buttons, const char* name,
                        const char* caption, const char* operation, Vec2 position) {
  Button& button =
      MakeButton(scene, panel, name, caption, position, kSwitchSize, {{&buttons, operation}});
  GameObject& mark = Group(scene, button.gameObject(), "Off");
  Image& slash = Picture(scene, mark, "Slash", "", {}, {300.0f, 14.0f}, kOffMark);
  slash.transform().SetLocalRotation(-14.0f);
  return mark;
}

}  // namespace spindrop::main_scene
