/*
 * Calls the enter handlers for one event, first on a's side and then on b's. Within a side, the
 * collider's own object goes first, then its body's object. The event's slots are passed down as
 * references to pointers, so when a handler leads the world to clear them, the next check sees it
 * and the rest of the event is dropped.
 */
#include "platform/physics/ContactDelivery.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Component.h"

namespace spindrop {
namespace {

bool StillMeet(Collider2D* const& self, Collider2D* const& other) { return self && other; }

// `self` and `other` are the event's slots, read again before every call.
template <class Call>
void DeliverToObject(GameObject& object, Collider2D* const& self, Collider2D* const& other,
                     const Call& call) {
  // By index: a handler may add components to the object.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    if (!StillMeet(self, other)) return;
    call(*object.components()[i]);
  }
}

template <class Call>
void DeliverToSide(Collider2D* const& self, Collider2D* const& other, const Call& call) {
  if (!StillMeet(self, other)) return;
  GameObject& object = self->gameObject();
  DeliverToObject(object, self, other, call);
  if (!StillMeet(self, other)) return;
  Rigidbody2D* body = self->attachedRigidbody();
  // A body on the collider's own object was served above; delivering again would run its handlers
  // twice.
  if (body && &body->gameObject() != &object)
    DeliverToObject(body->gameObject(), self, other, call);
}

Collision2D CollisionFor(Collider2D& self, Collider2D& other, const b2Vec2& point,
                         const b2Vec2& selfVelocity, const b2Vec2& otherVelocity) {
  Collision2D collision;
  collision.collider = &other;
  collision.otherCollider = &self;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = &other.gameObject();
  collision.point = ToUnits(point);
  // As seen from self: with self moving right at 3 m/s and other at rest, x is -300 units per
  // second.
  collision.relativeVelocity = ToUnits(otherVelocity - selfVelocity);
  return collision;
}

}  // namespace

void ContactDelivery::Trigger(TriggerTracker::Enter& enter) {
  DeliverToSide(enter.a, enter.b, [&](Component& c) { c.OnTriggerEnter2D(*enter.b); });
  DeliverToSide(enter.b, enter.a, [&](Component& c) { c.OnTriggerEnter2D(*enter.a); });
}

void ContactDelivery::Collision(ContactRecorder::Begin& begin) {
  if (StillMeet(begin.a, begin.b)) {
    const Collision2D collision =
        CollisionFor(*begin.a, *begin.b, begin.point, begin.velocityA, begin.velocityB);
    DeliverToSide(begin.a, begin.b, [&](Component& c) { c.OnCollisionEnter2D(collision); });
  }
  // Handlers on a's side may have cleared the slots, and CollisionFor dereferences both. The
  // velocities swap along with the colliders.
  if (StillMeet(begin.a, begin.b)) {
    const Collision2D collision =
        CollisionFor(*begin.b, *begin.a, begin.point, begin.velocityB, begin.velocityA);
    DeliverToSide(begin.b, begin.a, [&](Component& c) { c.OnCollisionEnter2D(collision); });
  }
}

}  // namespace spindrop
