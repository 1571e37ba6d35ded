#include "scenes/main/SettingsBuilder.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PrefStore.h"
#include "scenes/SceneWidgets.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "ui/ButtonManager.h"
#include "ui/SoundManager.h"
#include "ui/Window.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

// One button a weapon, its picture on it; the gold bar under the chosen one
// moves with the choice. The bar first marks the stored choice.
void BuildWeaponRow(Scene& scene, GameObject& panel, ButtonManager& buttons, SoundManager& sound) {
  Caption(scene, panel, "WeaponsCaption", "WEAPON", {0.0f, 395.0f});
  GameObject& row = Group(scene, panel, "Weapons", {0.0f, 250.0f});
  const int selected = PlayerPrefs::GetInt(GameData::Shared().SelectedWeaponID());
  auto markPath = [](int id) {
    return "Canvas/Settings/Weapons/Weapon " + std::to_string(id) + "/Selected";
  };
  for (int id = 0; id < kWeaponCount; ++id) {
    const float x = 140.0f * (static_cast<float>(id) - (kWeaponCount - 1) * 0.5f);
    std::vector<Bound> bindings{{&buttons, "SelectWeapon", {id}}, {&sound, "PlayButtonSound"}};
    for (int other = 0; other < kWeaponCount; ++other)
      bindings.push_back({&buttons, other == id ? "OpenPanel" : "ClosePanel", {markPath(other)}});
    Button& button = MakeButton(scene, row, "Weapon " + std::to_string(id), "", {x, 0.0f},
                                {118.0f, 180.0f}, bindings);
    Picture(scene, button.gameObject(), "Picture", "weapon_" + std::to_string(id), {},
            {34.0f, 150.0f});
    GameObject& mark = Picture(scene, button.gameObject(), "Selected", "", {0.0f, -108.0f},
                               {100.0f, 12.0f}, kSelectedMark)
                           .gameObject();
    mark.SetActive(id == selected);
  }
}

void BuildSocialRow(Scene& scene, GameObject& panel, ButtonManager& buttons) {
  Caption(scene, panel, "SocialCaption", "FOLLOW US", {0.0f, 60.0f});
  struct Link {
    const char* name;
    const char* caption;
    const char* operation;
    Vec2 position;
  };
  const Link links[] = {{"VK", "VK", "GetVK", {-200.0f, -20.0f}},
                        {"FB", "FACEBOOK", "GetFB", {200.0f, -20.0f}},
                        {"Instagram", "INSTAGRAM", "GetInstagram", {-200.0f, -140.0f}},
                        {"YouTube", "YOUTUBE", "GetYouTube", {200.0f, -140.0f}}};
  for (const Link& link : links)
    MakeButton(scene, panel, link.name, link.caption, link.position, {340.0f, 100.0f},
               {{&buttons, link.operation}});
}

}  // namespace

Settings BuildSettings(Scene& scene, GameObject& panel, GameControl& control, SoundManager& sound) {
  Window& window = panel.AddComponent<Window>();
  window.startXPosition_ = kSettingsClosedX;
  window.targetXPosition_ = kSettingsOpenX;
  window.moveDuration_ = kSettingsSlideSeconds;
  ButtonManager& buttons = panel.AddComponent<ButtonManager>();
  buttons.game_Data = &GameData::Shared();

  Title(scene, panel, "SETTINGS", 670.0f);
  buttons.musicBlockImage =
      &SoundSwitch(scene, panel, buttons, "Music", "\u266A MUSIC", "MusicSwitch", {-200.0f, 520.0f});
  buttons.soundBlockImage =
      &SoundSwitch(scene, panel, buttons, "Sound", "SOUND", "SoundSwitch", {200.0f, 520.0f});
  BuildWeaponRow(scene, panel, buttons, sound);
  BuildSocialRow(scene, panel, buttons);

  Caption(scene, panel, "ProgressCaption", "PROGRESS", {0.0f, -260.0f});
  MakeButton(scene, panel, "ClearProgress", "RESET", {-200.0f, -340.0f}, {340.0f, 100.0f},
             {{&control, "ClearProgress"}});
  MakeButton(scene, panel, "GrandClearProgress", "RESET ALL", {200.0f, -340.0f}, {340.0f, 100.0f},
             {{&control, "GrandClearProgress"}});
  Button& close = MakeButton(scene, panel, "Close", "CLOSE", {0.0f, -540.0f}, kWideButton,
                             {{&window, "CloseWindow"}, {&sound, "PlayButtonSound"}});
  return {&window, &close, &buttons};
}

}  // namespace spindrop::main_scene
