/*
 * Assembles the shop page as a sliding window over a scrolling grid, and prepares the template for
 * its weapon buttons. The grid's content object is shared: the ScrollView scrolls it, the
 * GridLayout arranges it and the Shop receives it as shopContent. Both star balances, this page's
 * and the menu's, are refreshed through bindings on the weapon button, so the page's balance has
 * to exist before the template is built.
 */
#include "scenes/main/ShopBuilder.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "gameflow/MainMenuController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "shop/Shop.h"
#include "shop/ShopPage.h"
#include "shop/WeaponButton.h"
#include "ui/SoundManager.h"
#include "ui/Window.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

// One weapon: the tile takes the standing's colour; the weapon stands on it,
// the price panel below it and the lock over all of it.
GameObject& BuildWeaponButtonTemplate(Scene& scene, const std::vector<Bound>& alsoOnTap) {
  GameObject& tile = scene.CreateTemplate("WeaponButton");
  Image& face = tile.AddComponent<Image>();
  face.sprite = "tile";
  face.size = kShopCell;
  face.raycastTarget = true;
  WeaponButton& weapon = tile.AddComponent<WeaponButton>();
  Button& button = tile.AddComponent<Button>();
  button.Bind(weapon, "OnClick");
  // The extra bindings come after the weapon's own, so that a purchase is made before the balances
  // are read again.
  for (const Bound& bound : alsoOnTap) button.Bind(*bound.target, bound.operation, bound.args);

  // Spans y -73 to 149 on a tile that reaches 165 either way, clear of the price panel's -153 to
  // -91.
  Picture(scene, tile, "Picture", "", {0.0f, 38.0f}, kShopWeaponSize);
  // A price of five digits is made smaller before it reaches the star.
  Image& price =
      Picture(scene, tile, "Price", "", {0.0f, -122.0f}, {230.0f, 62.0f}, kShopPricePanel);
  // The box runs from x -40 to 110, inside the panel's half width of 115 and 19 to the right of
  // the star, which ends at -59.
  Label(scene, price.gameObject(), "Value", "0", {35.0f, 0.0f}, type_scale::kSmall, {150.0f, 60.0f})
      .bold = true;
  Picture(scene, price.gameObject(), "Star", "star", {-82.0f, 0.0f}, {46.0f, 46.0f});

  // The tile's own shape, darkened, so the lock covers it to its rounded edge.
  Image& lock = Picture(scene, tile, "Lock", "tile", {}, kShopCell, kShopLockCover);
  Label(scene, lock.gameObject(), "Caption", "LOCKED", {0.0f, 60.0f}, type_scale::kCaption,
        {240.0f, 60.0f})
      .bold = true;
  Caption(scene, lock.gameObject(), "Needs", "BEST SCORE", {0.0f, -10.0f}, {240.0f, 44.0f});
  Text& needed = Label(scene, lock.gameObject(), "Value", "0", {0.0f, -62.0f}, type_scale::kSmall,
                       {240.0f, 60.0f});
  needed.color = kSelectedMark;
  // The weapon component gets the whole lock object, captions included, so hiding that one object
  // uncovers the tile.
  weapon.blockPanel = &lock.gameObject();
  weapon.desiredLevelValueText = &needed;
  return tile;
}

}  // namespace

ShopPageParts BuildShopPage(Scene& scene, GameObject& page, GameControl& control,
                            SoundManager& sound, MainMenuController& menuRecords) {
  page.AddComponent<ShopPage>();
  Window& window = SlideInWindow(page);

  Title(scene, page, "SHOP", 670.0f);
  MainMenuController& balance = page.AddComponent<MainMenuController>();
  balance.game_Data = &GameData::Shared();
  constexpr IconCountStyle kBalance{"star", 72.0f, type_scale::kBody, 220.0f};
  balance._collectCoinsText =
      &IconCount(scene, page, "StarIcon", "Stars", {-90.0f, 560.0f}, kBalance);
  // Scheduled once the data and the text are assigned; until it runs, the label keeps the "0" from
  // IconCount.
  balance.Invoke("RefreshMainMenu", 0.0f);

  Image& viewport =
      Picture(scene, page, "List", "", {0.0f, kShopListY}, kShopListSize, kShopListBackdrop);
  // Lets the viewport take the pointer, so that a drag starting in a gap between tiles reaches the
  // list too.
  viewport.raycastTarget = true;
  ScrollView& list = viewport.gameObject().AddComponent<ScrollView>();
  GameObject& content = Group(scene, viewport.gameObject(), "Content");
  GridLayout& grid = content.AddComponent<GridLayout>();
  grid.columns = kShopColumns;
  grid.cellSize = kShopCell;
  grid.spacing = {kShopGap, kShopGap};
  grid.padding = kShopGap;
  list.content = &content;

  Shop& shop = page.AddComponent<Shop>();
  shop.gameData = &GameData::Shared();
  shop.weaponDontSelectedColor = kWeaponOwnedColor;
  shop.weaponSelectedColor = kWeaponInUseColor;
  // Weapons not yet bought have two colours: this one for those out of reach, the next for those
  // the stars already cover.
  shop.weaponDontPurchasedColor = kWeaponOutOfReachColor;
  shop.weaponReadtyToPurchase = kWeaponAffordableColor;
  shop.shopContent = &content;
  shop.shopPage = &page;
  shop.WeaponButtonPrefab = &BuildWeaponButtonTemplate(
      scene, {{&menuRecords, "RefreshMainMenu"}, {&balance, "RefreshMainMenu"}});
  control.shop_ = &shop;

  Caption(scene, page, "Hint", "Tap a weapon to use it, or to buy it with stars", {0.0f, -575.0f},
          {860.0f, 50.0f});
  Button& close = MakeButton(scene, page, "Close", "CLOSE", {0.0f, -680.0f}, kWideButton,
                             {{&window, "CloseWindow"}, {&sound, "PlayButtonSound"}});
  return {&window, &close, &shop, &balance};
}

}  // namespace spindrop::main_scene
