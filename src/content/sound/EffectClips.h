#pragma once

#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop::sound {

// The game's sound effects, each a short dry stereo take before mastering.

// A short airy whoosh.
StereoBuffer Throw();
// Variants 0 to 2: a dry woody thunk, a hollow higher one, a metal tink.
StereoBuffer Hit(int variant);
// Two bright chime notes and a sparkle.
StereoBuffer StarPickup();
StereoBuffer Click();
StereoBuffer Slide();
// A rising arpeggio that lands on a chime.
StereoBuffer PurchaseAccepted();
// A low double buzz.
StereoBuffer PurchaseRefused();
// Variants 0 and 1: a sad descending "wah wah wah waaah" and a shorter, lower one.
StereoBuffer LoseVoice(int variant);
// A metal clank and the weapon's ricochet.
StereoBuffer FailedThrow();
// A low drum hit under a swelling minor brass chord.
StereoBuffer BossPresentation();
// A cartoon villain's "ha-ha-ha-haaa".
StereoBuffer Laugh();

}  // namespace spindrop::sound
