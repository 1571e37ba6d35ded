#pragma once

#include <string>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "shop/WeaponsList.h"

namespace spindrop {

class GameControl;
class GameData;
class SoundManager;

// The shop page: one button a weapon of the collection, coloured by its
// standing; a tap selects an owned weapon or buys one. It owns Weapons.json
// in the private data folder and rewrites it whole after every change.
class Shop : public ComponentOf<Shop> {
 public:
  static constexpr const char* kFileName = "Weapons.json";

  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void RefreshShop();
  void SetWeaponButtonPerameters();
  void CheckWeaponStateAndStatus();
  void WeaponSelected(int weaponID);
  void SaveWeaponsData();
  void DeleteWeaponData();

  // Fields in declared order: scene values unless noted.
  GameData* gameData = nullptr;  // the shared record unless the scene sets one
  Color weaponDontSelectedColor;
  Color weaponSelectedColor;
  Color weaponDontPurchasedColor;
  Color weaponReadtyToPurchase;
  Ref<GameObject> shopContent;
  Ref<GameObject> shopPage;
  Ref<GameObject> WeaponButtonPrefab;
  std::vector<Ref<GameObject>> WeaponButtons;
  spindrop::WeaponsList WeaponsList;
  std::string path;
  Ref<GameControl> gameControl_;              // found before the first frame
  Ref<spindrop::SoundManager> sound_Manager;  // found before the first frame

 private:
  GameData& Data() const;
  void UpdatePath();
  void LoadOrCreate();
  void AgreeOnSelectedWeapon();
  void Select(int weaponID);
  int StarTotal() const;
  WeaponButton* ButtonAt(int index) const;
};

}  // namespace spindrop
