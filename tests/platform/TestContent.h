#pragma once

#include "platform/audio/ClipCatalog.h"
#include "platform/render/SpriteCatalog.h"

namespace spindrop::testing {

// Pictures of the engine's tests: "disc" (round, with clear corners), "tall"
// (36 x 160 units) and "wide" (40 x 36), and "frame" and the soft "backdrop",
// both painted at the drawn size.
SpriteCatalog TestSprites();

// Clips of the engine's tests: the short "blip", then the long "hum" and
// "drone", made last.
ClipCatalog TestClips();

}  // namespace spindrop::testing
