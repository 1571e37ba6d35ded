#include "scenes/main/PanelStyle.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneWidgets.h"
#include "scenes/main/MainSceneValues.h"
#include "ui/ButtonManager.h"

namespace spindrop::main_scene {

using namespace widgets;

GameObject& SlidingPanel(Scene& scene, GameObject& parent, const std::string& name) {
  GameObject& panel = Panel(scene, parent, name, kBackdrop, kSettingsFrame, {});
  panel.transform().SetLocalPosition({kSettingsClosedX, 0.0f});
  panel.SetActive(true);
  return panel;
}

GameObject& SoundSwitch(Scene& scene, GameObject& panel, ButtonManager& buttons, const char* name,
                        const char* caption, const char* operation, Vec2 position) {
  Button& button =
      MakeButton(scene, panel, name, caption, position, {340.0f, 130.0f}, {{&buttons, operation}});
  GameObject& mark = Group(scene, button.gameObject(), "Off");
  Image& slash = Picture(scene, mark, "Slash", "", {}, {300.0f, 14.0f}, kOffMark);
  slash.transform().SetLocalRotation(-14.0f);
  return mark;
}

}  // namespace spindrop::main_scene
