#pragma once

#include "platform/audio/ClipCatalog.h"

namespace spindrop {

// Every clip the game plays: the effects first, then the music loops, so that
// a start-up making them in the background has the effects ready soonest.
ClipCatalog GameClips();

}  // namespace spindrop
