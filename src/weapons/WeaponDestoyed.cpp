#include "weapons/WeaponDestoyed.h"

#include "platform/common/Log.h"
#include "weapons/Weapon.h"

namespace spindrop {

void WeaponDestoyed::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().GetComponent<Weapon>()) return;
  Destroy(other.gameObject());
  Debug::Log("Уничтожил оружие");
}

}  // namespace spindrop
