#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"

namespace spindrop {

// A trigger zone above the field that destroys any weapon entering it.
class WeaponDestoyed : public ComponentOf<WeaponDestoyed> {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace spindrop
