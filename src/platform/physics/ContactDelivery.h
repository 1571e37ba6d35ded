#pragma once

#include "platform/physics/ContactRecorder.h"
#include "platform/physics/TriggerTracker.h"

namespace spindrop {

// Hands the enters of one step to the components of both sides: those of each
// collider's object and, when its body sits on a parent, those of the body's
// object. Handlers may destroy, hide, disable or move anything; what they do
// takes back none of the other contacts of the step, since a destroy takes
// effect at the end of the frame: a collider destroyed, hidden or disabled by
// one handler still hears the rest of the step, and then no more. Every call
// first checks that both colliders still exist (the world clears an event's
// side when its collider is freed).
class ContactDelivery {
 public:
  static void Trigger(TriggerTracker::Enter& enter);
  static void Collision(ContactRecorder::Begin& begin);
};

}  // namespace spindrop
