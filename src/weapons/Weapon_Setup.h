#pragma once

namespace spindrop {

// The configuration record of a weapon kind. It carries nothing yet; the
// authoring tool offers it under "Weapon Setup" as "newWeaponSetup".
class Weapon_Setup {
 public:
  static constexpr const char* kMenuName = "Weapon Setup";
  static constexpr const char* kDefaultAssetName = "newWeaponSetup";
  static constexpr int kMenuOrder = 51;
};

}  // namespace spindrop
