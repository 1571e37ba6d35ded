#pragma once

#include "platform/render/SpriteCatalog.h"

namespace spindrop {

// Every picture of the game, by name: the discs, pieces, pick-ups, weapons,
// backdrops and interface pieces painted in content/art/.
SpriteCatalog GameSprites();

}  // namespace spindrop
