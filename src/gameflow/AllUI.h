#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Marks the root of the in-game interface; weapons find it by type.
class AllUI : public ComponentOf<AllUI> {};

}  // namespace spindrop
