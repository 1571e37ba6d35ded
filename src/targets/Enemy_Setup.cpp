#include "targets/Enemy_Setup.h"

namespace spindrop {

// A health of 0 gives infinity (float division), as the record always has.
float Enemy_Setup::TakeDamage() {
  _takeDamage = 1.0f / _health;
  return _takeDamage;
}

}  // namespace spindrop
