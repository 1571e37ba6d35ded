#pragma once

#include <string>
#include <variant>
#include <vector>

#include "shop/WeaponButton.h"

namespace spindrop {

// One weapon of the collection, as Weapons.json keeps it (members in this order).
struct Weapons {
  std::string Sprite;
  int ID = 0;
  std::string Name;
  int Price = 0;
  int DesiredLevel = 0;  // the best score needed to buy it; -1: none
  WeaponButton::WeaponState State = WeaponButton::WeaponState::DontSelected;
  WeaponButton::WeaponStatus Status = WeaponButton::WeaponStatus::DontPurchased;

  bool operator==(const Weapons&) const = default;
};

// The whole collection: every weapon in weapon-number order.
struct WeaponsList {
  std::vector<spindrop::Weapons> Weapons;

  // What the first run writes for `count` weapons: weapon 0 owned and in use,
  // the others priced 400 a step and open to any score.
  static WeaponsList FirstRun(int count);

  // One line, no white space, enumerations as 0 and 1.
  std::string ToJson() const;
  // The collection the text holds, or why it is unusable: bad JSON, a member
  // missing or of the wrong type, an ID that is not its record's position,
  // or not exactly one weapon in use.
  static std::variant<WeaponsList, std::string> FromJson(const std::string& text);

  bool operator==(const WeaponsList&) const = default;
};

}  // namespace spindrop
