/*
 * Fills the menu layer in three steps, as the objects its buttons need come into being. BuildMenu
 * goes first: it adds the MainMenuController that the scene then fetches from the layer for the
 * shop and tasks windows. The SHOP and TASKS entries follow once those windows exist, and QUIT
 * comes last. Buttons reach their targets through operations bound by name, so renaming an
 * operation means changing its string here too. Labels that change are handed to GameControl or
 * MainMenuController as pointers.
 */
#include "scenes/main/MenuBuilder.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "gameflow/MainMenuController.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "scenes/main/ShopBuilder.h"
#include "scenes/main/TasksBuilder.h"
#include "shop/Shop.h"
#include "tasks/TaskAchievmentManager.h"
#include "ui/SceneLink.h"
#include "ui/SoundManager.h"
#include "ui/Window.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

// The menu's labels show the stored records; they are refreshed as the menu
// shows, which is when the scene starts. The menu keeps clear of the field's
// attack line (y 380) and bottom line (y -440), which show through it.
void BuildMenuRecords(Scene& scene, GameObject& layer, GameControl& control) {
  MainMenuController& records = layer.AddComponent<MainMenuController>();
  records.game_Data = &GameData::Shared();

  // Columns stand 330 apart and are 320 wide, which leaves 10 between neighbours. The values end
  // at 465 - 50 = 415, above the attack line.
  constexpr Vec2 kCaption{320.0f, 56.0f};
  constexpr Vec2 kValue{320.0f, 100.0f};
  Caption(scene, layer, "BestCaption", "BEST SCORE", {-330.0f, 540.0f}, kCaption);
  // The records have two holders: the best score, check point and keys go to GameControl, the best
  // level, stars and version to MainMenuController.
  control.bestScoreValueText_ =
      &Label(scene, layer, "Best", "0", {-330.0f, 465.0f}, type_scale::kHeading, kValue);
  Caption(scene, layer, "BestLevelCaption", "BEST LEVEL", {0.0f, 540.0f}, kCaption);
  records._bestLevelText =
      &Label(scene, layer, "BestLevel", "0", {0.0f, 465.0f}, type_scale::kHeading, kValue);
  Caption(scene, layer, "CheckPointCaption", "CHECK POINT", {330.0f, 540.0f}, kCaption);
  control.currentScoreValueText =
      &Label(scene, layer, "CheckPoint", "0", {330.0f, 465.0f}, type_scale::kHeading, kValue);

  // Room for a balance of five digits and a hoard of four.
  constexpr IconCountStyle kStars{"star", 80.0f, type_scale::kBody, 220.0f};
  constexpr IconCountStyle kKeys{"key", 80.0f, type_scale::kBody, 150.0f};
  records._collectCoinsText =
      &IconCount(scene, layer, "StarIcon", "Stars", {-230.0f, 280.0f}, kStars);
  control._totalKeyCounterText =
      &IconCount(scene, layer, "KeyIcon", "Keys", {140.0f, 280.0f}, kKeys);

  records._gameVersionText =
      &Caption(scene, layer, "Version", "", {0.0f, -905.0f}, {800.0f, 50.0f});
  // Comes after the assignments above, so the refresh finds its labels in place.
  records.Invoke("RefreshMainMenu", 0.0f);
}

}  // namespace

Button& BuildMenu(Scene& scene, GameObject& layer, GameControl& control, Window& settings,
                  SoundManager& sound) {
  Label(scene, layer, "Title", "SPINDROP", {0.0f, 700.0f}, type_scale::kHero, {1000.0f, 220.0f})
      .bold = true;
  BuildMenuRecords(scene, layer, control);

  // The argument true starts a game from the menu; the pause panel's CLEAR FIELD binds the same
  // operation with false.
  MarkDefault(MakeButton(scene, layer, "Play", "PLAY", {0.0f, 100.0f}, {620.0f, 190.0f},
                         {{&control, "GetStart", {true}}}));
  Caption(scene, layer, "Hint", widgets::kControlsHint, {0.0f, -45.0f}, {900.0f, 56.0f});

  // Made without bindings, because the SceneLink it calls sits on the button's own object, which
  // exists only once the button is made.
  Button& miniGame =
      MakeButton(scene, layer, "MiniGame", "MINI GAME", {-345.0f, -240.0f}, kSmallButton, {});
  miniGame.Bind(miniGame.gameObject().AddComponent<SceneLink>(), "Open", {kMiniShooterSceneIndex});
  miniGame.Bind(sound, "PlayButtonSound");
  MakeButton(scene, layer, "Settings", "\u2699 SETTINGS", {0.0f, -240.0f}, kSmallButton,
             {{&settings, "OpenWindow"}, {&sound, "PlayButtonSound"}});
  MakeButton(scene, layer, "Rate", "RATE US", {345.0f, -240.0f}, kSmallButton,
             {{&control, "GetAndroidStoreURL"}});

  // The daily-rewards calendar; its window is built over the menu afterwards.
  return MakeButton(scene, layer, "Daily", "\u2605 DAILY REWARDS", {0.0f, -400.0f},
                    {620.0f, 120.0f}, {{&sound, "PlayButtonSound"}});
}

// Opening the shop recolours its weapons for the balance of now, which a
// reward may have raised since the page was built.
void BuildShopAndTasksEntries(Scene& scene, GameObject& layer, SoundManager& sound,
                              const ShopPageParts& shop, const TasksWindowParts& tasks) {
  // Besides recolouring the weapons, a press refreshes the page's star balance through the same
  // operation that fills the menu's records.
  MakeButton(scene, layer, "Shop", "SHOP", {-255.0f, kMenuEntriesY}, kMenuEntry,
             {{shop.window, "OpenWindow"},
              {shop.shop, "CheckWeaponStateAndStatus"},
              {shop.balance, "RefreshMainMenu"},
              {&sound, "PlayButtonSound"}});
  Button& goals = MakeButton(scene, layer, "Tasks", "TASKS", {255.0f, kMenuEntriesY}, kMenuEntry,
                             {{tasks.window, "OpenWindow"}, {&sound, "PlayButtonSound"}});
  // A child of the TASKS button, so it is placed from the button's centre: 255 + 215 = 470 across
  // and -590 + 50 = -540 up on the canvas.
  GameObject& icon =
      Picture(scene, goals.gameObject(), "Notification", "badge", kNotificationAt, kIcon)
          .gameObject();
  Label(scene, icon, "Mark", "!", {0.0f, 2.0f}, type_scale::kSmall, kIcon).bold = true;
  // Hidden before the manager receives it, so no mark shows until a waiting reward calls for one.
  icon.SetActive(false);
  tasks.manager->notificationIcon_ = &icon;
}

// The button ends at -728 - 45 = -773, just above the no-connection banner, whose top is at -872 +
// 75 = -797.
void BuildQuitEntry(Scene& scene, GameObject& layer, SoundManager& sound) {
  Button& quit = MakeButton(scene, layer, "Quit", "QUIT", {0.0f, -728.0f}, {300.0f, 90.0f},
                            {{&sound, "PlayButtonSound"}});
  quit.Bind(quit.gameObject().AddComponent<SceneLink>(), "Quit");
}

}  // namespace spindrop::main_scene
