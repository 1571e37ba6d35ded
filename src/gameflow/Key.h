#pragma once

#include "platform/Component.h"

namespace spindrop {

// Marks a key placed on a target; a moving weapon that touches it collects it.
class Key : public ComponentOf<Key> {};

}  // namespace spindrop
