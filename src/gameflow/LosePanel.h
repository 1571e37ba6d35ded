#pragma once

#include "platform/Component.h"

namespace spindrop {

// Marks the lose panel object.
class LosePanel : public ComponentOf<LosePanel> {};

}  // namespace spindrop
