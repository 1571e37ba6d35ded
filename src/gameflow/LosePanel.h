#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Marks the lose panel object.
class LosePanel : public ComponentOf<LosePanel> {};

}  // namespace spindrop
