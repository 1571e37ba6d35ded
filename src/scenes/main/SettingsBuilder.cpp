/*
 * Fills the settings panel and ties its controls to the components that act on them. BuildSettings
 * puts a Window and a ButtonManager on the panel, adds the switches, links and resets, and returns
 * the parts that other builders need. Buttons refer to operations and dialogs by text, so object
 * names and paths have to match. The shop button gets no action here; LinkSettingsToShop has to be
 * called afterwards, once the shop's window exists.
 */
#include "scenes/main/SettingsBuilder.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "ui/ButtonManager.h"
#include "ui/SoundManager.h"
#include "ui/Window.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

// A reset asks first, saying what goes and what stays.
struct Confirmation {
  // Serves as the dialog's object name and as the last part of the path that CANCEL closes.
  // BuildSettings spells out the same path in the button that opens the dialog, so a rename has to
  // change both.
  const char* name;
  const char* title;
  const char* text;
  const char* confirm;
  // Name of the GameControl operation that the confirm button runs.
  const char* operation;
};

constexpr Confirmation kConfirmReset{
    "ConfirmReset", "RESET PROGRESS?",
    "Levels, records, the check point, tasks and achievements start again from zero, and "
    "weapon 0 is back in use.\n\nYour stars, keys and weapons stay.",
    "RESET", "ClearProgress"};
constexpr Confirmation kConfirmResetAll{
    "ConfirmResetAll", "RESET EVERYTHING?",
    "Everything starts again: levels, records, tasks, achievements, your stars and keys, "
    "every weapon bought and the daily rewards.\n\nMusic and sound are switched back on.",
    "RESET ALL", "GrandClearProgress"};

// Wide enough for "RESET ALL" at the caption's full size.
constexpr Vec2 kAnswerButton{360.0f, 120.0f};

// Builds one dialog from its Confirmation. The answers, 360 wide and centred at -200 and 200,
// leave a gap of 40 between them, and their outer edges at 380 stay inside the 920-wide frame,
// which ends at 460.
EscapeDialog BuildConfirmation(Scene& scene, GameObject& settings, ButtonManager& buttons,
                               GameControl& control, SoundManager& sound,
                               const Confirmation& what) {
  GameObject& dialog = Panel(scene, settings, what.name, kBackdrop, kConfirmFrame, {});
  Title(scene, dialog, what.title, kConfirmTitleY, type_scale::kHeading);
  Label(scene, dialog, "Text", what.text, {0.0f, 50.0f}, type_scale::kCaption, {820.0f, 300.0f});
  Button& confirm = MakeButton(scene, dialog, "Confirm", what.confirm, {-200.0f, -250.0f},
                               kAnswerButton, {{&control, what.operation}});
  // Relies on MakeButton having put an Image on the button. Its sprite and colour are replaced so
  // that the destructive answer stands out from CANCEL.
  Image& face = *confirm.GetComponent<Image>();
  face.sprite = "tile";
  face.color = kDangerColor;
  Button& cancel =
      MakeButton(scene, dialog, "Cancel", "CANCEL", {200.0f, -250.0f}, kAnswerButton,
                 {{&buttons, "ClosePanel", {"Canvas/Settings/" + std::string(what.name)}},
                  {&sound, "PlayButtonSound"}});
  // The default goes to CANCEL, so that the answer that erases progress has to be picked
  // deliberately.
  MarkDefault(cancel);
  return {&dialog, &cancel};
}

// Weapons are chosen and bought in the shop; settings leads there.
Button& BuildWeaponEntry(Scene& scene, GameObject& panel) {
  Caption(scene, panel, "WeaponsCaption", "WEAPON", {0.0f, 395.0f});
  // The empty list of actions is filled by LinkSettingsToShop, because the shop's window is not
  // passed in here.
  return MakeButton(scene, panel, "Weapons", "OPEN THE SHOP", {0.0f, 290.0f}, {600.0f, 120.0f}, {});
}

void BuildSocialRow(Scene& scene, GameObject& panel, ButtonManager& buttons) {
  Caption(scene, panel, "SocialCaption", "FOLLOW US", {0.0f, 130.0f});
  struct Link {
    const char* name;
    const char* caption;
    const char* operation;
    Vec2 position;
  };
  const Link links[] = {{"VK", "VK", "GetVK", {-200.0f, 50.0f}},
                        {"FB", "FACEBOOK", "GetFB", {200.0f, 50.0f}},
                        {"Instagram", "INSTAGRAM", "GetInstagram", {-200.0f, -70.0f}},
                        {"YouTube", "YOUTUBE", "GetYouTube", {200.0f, -70.0f}}};
  for (const Link& link : links)
    MakeButton(scene, panel, link.name, link.caption, link.position, {340.0f, 100.0f},
               {{&buttons, link.operation}});
}

}  // namespace

Settings BuildSettings(Scene& scene, GameObject& panel, GameControl& control, SoundManager& sound) {
  Window& window = SlideInWindow(panel);
  ButtonManager& buttons = panel.AddComponent<ButtonManager>();
  buttons.game_Data = &GameData::Shared();

  Title(scene, panel, "SETTINGS", 670.0f);
  // The manager receives the mark of the same switch that calls its MusicSwitch, so this pair must
  // not be crossed with the sound one below.
  buttons.musicBlockImage = &SoundSwitch(scene, panel, buttons, "Music", "\u266A MUSIC",
                                         "MusicSwitch", {-200.0f, 520.0f});
  buttons.soundBlockImage =
      &SoundSwitch(scene, panel, buttons, "Sound", "SOUND", "SoundSwitch", {200.0f, 520.0f});
  Button& weapons = BuildWeaponEntry(scene, panel);
  BuildSocialRow(scene, panel, buttons);

  Caption(scene, panel, "ProgressCaption", "PROGRESS", {0.0f, -200.0f});
  const EscapeDialog reset =
      BuildConfirmation(scene, panel, buttons, control, sound, kConfirmReset);
  const EscapeDialog resetAll =
      BuildConfirmation(scene, panel, buttons, control, sound, kConfirmResetAll);
  MakeButton(
      scene, panel, "ClearProgress", "RESET", {-200.0f, -280.0f}, {340.0f, 100.0f},
      {{&buttons, "OpenPanel", {"Canvas/Settings/ConfirmReset"}}, {&sound, "PlayButtonSound"}});
  MakeButton(
      scene, panel, "GrandClearProgress", "RESET ALL", {200.0f, -280.0f}, {340.0f, 100.0f},
      {{&buttons, "OpenPanel", {"Canvas/Settings/ConfirmResetAll"}}, {&sound, "PlayButtonSound"}});
  Button& close = MakeButton(scene, panel, "Close", "CLOSE", {0.0f, -540.0f}, kWideButton,
                             {{&window, "CloseWindow"}, {&sound, "PlayButtonSound"}});
  // The dialogs draw over the buttons that open them.
  reset.dialog->transform().SetAsLastSibling();
  // Has to follow the last MakeButton, since a control added later would again draw over the
  // dialogs.
  resetAll.dialog->transform().SetAsLastSibling();
  return {&window, &close, &weapons, &buttons, reset, resetAll};
}

void LinkSettingsToShop(const Settings& settings, Window& shop, SoundManager& sound) {
  Button& entry = *settings.weapons;
  // Both windows slide between the same two x positions, so this one has to leave as the shop
  // comes in, or they would lie over each other.
  entry.Bind(*settings.window, "CloseWindow");
  entry.Bind(shop, "OpenWindow");
  entry.Bind(sound, "PlayButtonSound");
}

}  // namespace spindrop::main_scene
