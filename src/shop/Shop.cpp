#include "shop/Shop.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "platform/common/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefStore.h"
#include "ui/SoundManager.h"

namespace spindrop {

namespace {
using State = WeaponButton::WeaponState;
using Status = WeaponButton::WeaponStatus;
}  // namespace

GameData& Shop::Data() const { return gameData ? *gameData : GameData::Shared(); }

void Shop::Start() {
  sound_Manager = FindObjectOfType<spindrop::SoundManager>();
  gameControl_ = FindObjectOfType<GameControl>();
  if (shopPage && shopPage->activeSelf()) RefreshShop();
}

// Select is left out because it is an inner step that expects an ID already checked by
// WeaponSelected.
void Shop::DeclareOperations(OperationList& ops) const {
  ops.Add("RefreshShop", &Shop::RefreshShop);
  ops.Add("SetWeaponButtonPerameters", &Shop::SetWeaponButtonPerameters);
  ops.Add("CheckWeaponStateAndStatus", &Shop::CheckWeaponStateAndStatus);
  ops.Add("WeaponSelected", &Shop::WeaponSelected);
  ops.Add("SaveWeaponsData", &Shop::SaveWeaponsData);
  ops.Add("DeleteWeaponData", &Shop::DeleteWeaponData);
}

// Worked out again before each read, write or delete, so a changed public `path` field never
// redirects them.
void Shop::UpdatePath() { path = Files::Combine(Files::PersistentDataPath(), kFileName); }

void Shop::RefreshShop() {
  LoadOrCreate();
  AgreeOnSelectedWeapon();
  // A second build replaces the buttons of the first.
  for (Ref<GameObject>& button : WeaponButtons)
    if (button) Destroy(*button);
  WeaponButtons.clear();
  for (int i = 0; i < Data().TotalWeaponsInGame1(); ++i)
    if (WeaponButtonPrefab && shopContent)
      WeaponButtons.emplace_back(&Instantiate(*WeaponButtonPrefab, &shopContent->transform()));
  // Record i exists for button i because LoadOrCreate leaves the game's weapon count equal to the
  // number of records. Without a prefab or content object there are no buttons and the loop does
  // nothing.
  for (std::size_t i = 0; i < WeaponButtons.size(); ++i) {
    WeaponButton* button = ButtonAt(static_cast<int>(i));
    if (!button) continue;
    button->State = WeaponsList.Weapons[i].State;
    button->Status = WeaponsList.Weapons[i].Status;
  }
  // Prices and levels must be on the buttons first, since the check compares them with the stars
  // and best score. Its closing save also writes a selection changed by AgreeOnSelectedWeapon,
  // which does not save by itself.
  SetWeaponButtonPerameters();
  CheckWeaponStateAndStatus();
}

// A record is about a hundred bytes: room for thousands of weapons.
constexpr std::size_t kMaxWeaponFileBytes = std::size_t{1} << 20;

// A file that cannot be used is kept beside itself as Weapons.json.bad (or
// .bad2... beside earlier ones), whole, and the shop starts as on a first run:
// nothing is pieced together from it.
void Shop::LoadOrCreate() {
  UpdatePath();
  if (Files::Exists(path)) {
    std::string reason = "it cannot be read";
    if (const std::optional<std::string> text = Files::ReadAll(path, kMaxWeaponFileBytes, &reason)) {
      auto parsed = WeaponsList::FromJson(*text);
      if (auto* list = std::get_if<spindrop::WeaponsList>(&parsed)) {
        WeaponsList = std::move(*list);
        Data().SetTotalWeaponsInGame1(static_cast<int>(WeaponsList.Weapons.size()));
        return;
      }
      reason = std::get<std::string>(parsed);
    }
    std::string keptAs;
    const bool kept = Files::SetAsideBad(path, &keptAs);
    Debug::LogError("Shop: " + path + " is unusable (" + reason + "); " +
                    (kept ? "kept as " + keptAs : std::string("it could not be kept")) +
                    ", starting with weapon 0 alone");
  }
  WeaponsList = WeaponsList::FirstRun(Data().TotalWeaponsInGame1());
  SaveWeaponsData();
}

// The launcher takes the stored "SelectedWeaponID"; the file marks the weapon
// in use. A reset stores 0 while the file may mark another: an owned weapon
// named by the key wins, and the file's choice is stored otherwise. Ownership
// never changes here.
void Shop::AgreeOnSelectedWeapon() {
  const std::string& key = Data().SelectedWeaponID();
  int fileChoice = 0;
  for (const Weapons& record : WeaponsList.Weapons)
    if (record.State == State::Selected) fileChoice = record.ID;
  if (!PlayerPrefs::HasKey(key)) {
    // No key: the launcher takes its default, weapon 0.
    if (fileChoice != 0) PlayerPrefs::SetInt(key, fileChoice);
    return;
  }
  const int stored = PlayerPrefs::GetInt(key);
  // The range test comes first so that a negative or too large stored number is never used as an
  // index.
  const bool storedOwned = stored >= 0 && stored < static_cast<int>(WeaponsList.Weapons.size()) &&
                           WeaponsList.Weapons[stored].Status == Status::Purchased;
  if (stored == fileChoice) return;
  if (!storedOwned) {
    PlayerPrefs::SetInt(key, fileChoice);
    return;
  }
  // Clearing every mark before setting one keeps exactly one weapon in use. With 0 stored and
  // weapon 3 marked in the file, an owned weapon 0 takes the mark; had the key named an unowned
  // weapon 5, the key would have become 3 above.
  for (Weapons& record : WeaponsList.Weapons) record.State = State::DontSelected;
  WeaponsList.Weapons[stored].State = State::Selected;
}

// Copies everything except State and Status, which RefreshShop sets. Both sizes bound the loop
// because this can also be called by itself, when the two lists may differ in length.
void Shop::SetWeaponButtonPerameters() {
  for (std::size_t i = 0; i < WeaponButtons.size() && i < WeaponsList.Weapons.size(); ++i) {
    WeaponButton* button = ButtonAt(static_cast<int>(i));
    if (!button) continue;
    const Weapons& record = WeaponsList.Weapons[i];
    button->name = record.Name;
    // Scripts and tests reach a weapon's button by its name.
    button->gameObject().SetName(record.Name);
    if (button->weaponImage) button->weaponImage->sprite = record.Sprite;
    button->ID = record.ID;
    button->price = record.Price;
    button->desiredLevel = record.DesiredLevel;
  }
}

void Shop::CheckWeaponStateAndStatus() {
  const int bestHits = PlayerPrefs::GetInt(Data().GetBestHits());
  const int stars = PlayerPrefs::GetInt(Data().GetTotalStars());
  for (std::size_t i = 0; i < WeaponButtons.size(); ++i) {
    WeaponButton* button = ButtonAt(static_cast<int>(i));
    if (!button) continue;
    // A desired level of -1 is met even by a best score of 0, so such weapons are unlocked from
    // the start.
    button->SetWeaponUnlocked(bestHits >= button->desiredLevel);
    SetShown(button->blockPanel, !button->WeaponUnlocked());
    const bool owned = button->Status == Status::Purchased;
    // An unowned weapon priced 400 turns to the ready colour at 400 stars and keeps this one at
    // 399. The level plays no part in the colour; blockPanel shows that.
    Color colour = weaponDontPurchasedColor;
    if (owned)
      colour = button->State == State::Selected ? weaponSelectedColor : weaponDontSelectedColor;
    else if (button->State == State::DontSelected && stars >= button->price)
      colour = weaponReadtyToPurchase;
    if (button->image) button->image->color = colour;
    if (button->weaponPricePanel) button->weaponPricePanel->gameObject().SetActive(!owned);
  }
  SaveWeaponsData();
}

void Shop::WeaponSelected(int weaponID) {
  if (sound_Manager) sound_Manager->PlayButtonSound();
  WeaponButton* button = ButtonAt(weaponID);
  // ButtonAt has already turned down negative IDs, so only the upper bound of the records remains
  // to be tested.
  if (!button || weaponID >= static_cast<int>(WeaponsList.Weapons.size())) {
    Debug::LogError("Shop: no weapon " + std::to_string(weaponID));
    return;
  }
  if (button->Status == Status::Purchased) {
    Select(weaponID);
  } else if (button->WeaponUnlocked() && button->price <= StarTotal()) {
    // A total equal to the price buys, as the ready-to-buy colour promises.
    PlayerPrefs::SetInt(Data().GetTotalStars(), StarTotal() - button->price);
    if (sound_Manager) sound_Manager->PurchaseAccept();
    // Told only after the reduced total is stored: 1000 stars less a price of 400 leaves 600 in
    // the preferences by now.
    if (gameControl_) gameControl_->UpdateUI();
    button->Status = Status::Purchased;
    WeaponsList.Weapons[weaponID].Status = Status::Purchased;
    Select(weaponID);
  } else if (sound_Manager) {
    sound_Manager->PurchaseDenied();
  }
  // Reached after a denied purchase too, so the file is rewritten on every tap that names an
  // existing weapon.
  CheckWeaponStateAndStatus();
}

// Needs an ID that has both a record and a button, since neither is checked here. One pass clears
// all marks, then one is set, which keeps the single selection that WeaponsList::FromJson demands
// on the next load.
void Shop::Select(int weaponID) {
  for (std::size_t i = 0; i < WeaponsList.Weapons.size(); ++i) {
    WeaponsList.Weapons[i].State = State::DontSelected;
    if (WeaponButton* button = ButtonAt(static_cast<int>(i))) button->State = State::DontSelected;
  }
  WeaponsList.Weapons[weaponID].State = State::Selected;
  ButtonAt(weaponID)->State = State::Selected;
  PlayerPrefs::SetInt(Data().SelectedWeaponID(), weaponID);
}

// The controller's mirror of the balance; the stored one without a controller.
int Shop::StarTotal() const {
  return gameControl_ ? gameControl_->TotalStarCount_()
                      : PlayerPrefs::GetInt(Data().GetTotalStars());
}

// Null covers an index out of range and an emptied slot, so callers may pass a tapped ID straight
// in.
WeaponButton* Shop::ButtonAt(int index) const {
  if (index < 0 || index >= static_cast<int>(WeaponButtons.size()) || !WeaponButtons[index])
    return nullptr;
  return WeaponButtons[index]->GetComponent<WeaponButton>();
}

// A failed write is only logged; the records in memory stay as they are and the next save tries
// again.
void Shop::SaveWeaponsData() {
  UpdatePath();
  if (!Files::WriteAll(path, WeaponsList.ToJson()))
    Debug::LogError("Shop: the weapon collection could not be saved to " + path);
}

// The records in memory survive this, so a later save brings the file back. Calling RefreshShop
// first gives first-run data instead.
void Shop::DeleteWeaponData() {
  UpdatePath();
  Files::Delete(path);
}

}  // namespace spindrop
