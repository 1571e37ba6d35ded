#include "weapons/WeaponDestoyed.h"

#include "platform/common/Log.h"
#include "weapons/Weapon.h"

namespace spindrop {

void WeaponDestoyed::OnTriggerEnter2D(Collider2D& other) {
  // Both of a weapon's colliders may meet the zone in one step.
  if (!other.gameObject().GetComponent<Weapon>() || other.gameObject().IsDestroyed()) return;
  Destroy(other.gameObject());
  Debug::Log("Уничтожил оружие");
}

}  // namespace spindrop
