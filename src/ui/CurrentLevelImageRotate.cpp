#include "ui/CurrentLevelImageRotate.h"

#include <cmath>

#include "platform/scene/Transform.h"

namespace spindrop {

// Kept within one turn, so hours of spinning lose no precision.
void CurrentLevelImageRotate::FixedUpdate() {
  Transform& placement = transform();
  placement.SetLocalRotation(
      std::fmod(placement.localRotation() + _currentLevelRotateSpeed, 360.0f));
}

}  // namespace spindrop
