#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Marks the Button on the same object as the one Return presses while no
// control has the keyboard focus.
class DefaultButton : public ComponentOf<DefaultButton> {};

}  // namespace spindrop
