#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Marker: a weapon that begins to touch this object fails its throw
// (an obstacle on a target, or the obstacle part of a stuck weapon).
class LoseTriggerForWeapon : public ComponentOf<LoseTriggerForWeapon> {};

}  // namespace spindrop
