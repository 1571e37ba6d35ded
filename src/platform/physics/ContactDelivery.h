#pragma once

#include "platform/physics/ContactRecorder.h"
#include "platform/physics/TriggerTracker.h"

namespace spindrop {

// Hands the enters of one step to the components of both sides: those of each
// collider's object and, when its body sits on a parent, those of the body's
// object. Handlers may destroy, hide, disable or move anything, so every call
// first checks that both colliders are still in the world (the world clears
// an event's side when its collider leaves) and neither object is destroyed.
class ContactDelivery {
 public:
  static void Trigger(TriggerTracker::Enter& enter);
  static void Collision(ContactRecorder::Begin& begin);
};

}  // namespace spindrop
