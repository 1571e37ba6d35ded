#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Marks a key placed on a target; a moving weapon that touches it collects it.
class Key : public ComponentOf<Key> {};

}  // namespace spindrop
