/*
 * Finds a button's parts by their child position and passes taps to the shop by weapon ID. The
 * price and level labels are written once in Start, so values copied later do not reach them.
 */
#include "shop/WeaponButton.h"

#include "shop/Shop.h"

namespace spindrop {

namespace {

// Gives null when there are too few children, so a shorter template leaves its field empty.
template <class T>
T* ComponentOfChild(const Transform& parent, int index) {
  if (index >= parent.childCount()) return nullptr;
  return parent.GetChild(index)->gameObject().GetComponent<T>();
}

}  // namespace

void WeaponButton::Awake() {
  shop = FindObjectOfType<Shop>();
  image = GetComponent<Image>();
  weaponImage = ComponentOfChild<Image>(transform(), 0);
  weaponPricePanel = ComponentOfChild<Image>(transform(), 1);
  if (weaponPricePanel)
    weaponPriceValueText = ComponentOfChild<Text>(weaponPricePanel->transform(), 0);
}

// The shop has copied the record's values by now.
void WeaponButton::Start() {
  if (weaponPriceValueText) weaponPriceValueText->text = std::to_string(price);
  if (desiredLevelValueText) desiredLevelValueText->text = std::to_string(desiredLevel) + " lvl";
}

void WeaponButton::DeclareOperations(OperationList& ops) const {
  ops.Add("OnClick", &WeaponButton::OnClick);
}

void WeaponButton::OnClick() {
  if (shop) shop->WeaponSelected(ID);
}

}  // namespace spindrop
