#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {

class Shop;

// One weapon of the shop's grid. Its template's children are fixed: child 0
// holds the weapon picture, child 1 is the price panel, whose child 0 holds
// the price label. The shop fills the fields; a tap hands the ID back to it.
class WeaponButton : public ComponentOf<WeaponButton> {
 public:
  enum class WeaponState : std::int32_t { DontSelected = 0, Selected = 1 };
  enum class WeaponStatus : std::int32_t { DontPurchased = 0, Purchased = 1 };

  void Awake() override;
  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  // The tap: asks the shop to select or buy this weapon.
  void OnClick();

  bool WeaponUnlocked() const { return weaponUnlocked; }
  void SetWeaponUnlocked(bool value) { weaponUnlocked = value; }

  // Fields in declared order: found at creation, copied by the shop, or set in
  // the template.
  Ref<Image> image;
  Ref<Shop> shop;
  std::string name;
  Ref<Image> weaponImage;
  int ID = 0;
  int price = 0;
  int desiredLevel = 0;
  WeaponState State = WeaponState::DontSelected;
  WeaponStatus Status = WeaponStatus::DontPurchased;
  Ref<Image> weaponPricePanel;
  Ref<Text> desiredLevelValueText;
  Ref<GameObject> blockPanel;
  Ref<Text> weaponPriceValueText;
  bool weaponUnlocked = false;
};

}  // namespace spindrop
