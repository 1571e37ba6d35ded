#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Marks the object whose height is the attack line; targets find it by type.
class AvailableControl : public ComponentOf<AvailableControl> {};

}  // namespace spindrop
